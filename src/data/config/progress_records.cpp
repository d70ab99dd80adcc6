/*
 * Ties the columns of the task, tutorial, reward, event and text tables to their row structs. The
 * config manager calls a Describe for each kind of row it reads, and nested structs such as a
 * tutorial's steps or an event's dialogs are read through their own. The key texts must match the
 * files, while the members are free to change their names.
 */
#include "data/config/progress_records.h"

#include "engine/content/fields.h"

namespace marrowfen {

// targetData stays a text, since the number of values in it and their meaning depend on taskType.
void TaskConfig::Describe(Fields<TaskConfig>& fields) {
    fields.Field("id", &TaskConfig::id)
        .Field("taskType", &TaskConfig::taskType)
        .Field("des", &TaskConfig::des)
        .Field("minDes", &TaskConfig::minDes)
        .Field("targetData", &TaskConfig::targetData)
        .Field("awardType", &TaskConfig::awardType)
        .Field("awardValue", &TaskConfig::awardValue);
}

// The loader takes the two apart: id picks the campus, and the tasks are keyed by their own ids
// beneath it.
void MapTaskConfig::Describe(Fields<MapTaskConfig>& fields) {
    fields.Field("id", &MapTaskConfig::id).Field("tasks", &MapTaskConfig::tasks);
}

// A step has no id; its place in the list of GuideConfig is what identifies it.
void GuideStepConfig::Describe(Fields<GuideStepConfig>& fields) {
    fields.Field("guideType", &GuideStepConfig::guideType).Field("data", &GuideStepConfig::data);
    fields.Field("goal", &GuideStepConfig::goal);
}

void GuideConfig::Describe(Fields<GuideConfig>& fields) {
    fields.Field("id", &GuideConfig::id).Field("steps", &GuideConfig::steps);
}

// The id is the table's key, so all tips for one need belong in a single row.
void TipsConfig::Describe(Fields<TipsConfig>& fields) {
    fields.Field("id", &TipsConfig::id).Field("tips", &TipsConfig::tips);
}

// The time column is read by type: in a paid box a 3 means three advert openings a day, in the
// free box a wait of three seconds. The odds are weights, so 70, 25 and 5 make an epic card 5 in
// 100.
void CardBoxConfig::Describe(Fields<CardBoxConfig>& fields) {
    fields.Field("id", &CardBoxConfig::id)
        .Field("type", &CardBoxConfig::type)
        .Field("name", &CardBoxConfig::name)
        .Field("costType", &CardBoxConfig::costType)
        .Field("costCount", &CardBoxConfig::costCount)
        .Field("costAdCount", &CardBoxConfig::costAdCount)
        .Field("totalCount", &CardBoxConfig::totalCount)
        .Field("xiYouCount", &CardBoxConfig::xiYouCount)
        .Field("shiShiCount", &CardBoxConfig::shiShiCount)
        .Field("time", &CardBoxConfig::time)
        .Field("odds", &CardBoxConfig::odds);
}

// Kept as a list in file order, and a repeated id is not rejected as it is in the keyed tables.
void SevenLoginConfig::Describe(Fields<SevenLoginConfig>& fields) {
    fields.Field("id", &SevenLoginConfig::id)
        .Field("rewardType", &SevenLoginConfig::rewardType)
        .Field("rewardId", &SevenLoginConfig::rewardId)
        .Field("count", &SevenLoginConfig::count);
}

void SpecialDialogConfig::Describe(Fields<SpecialDialogConfig>& fields) {
    fields.Field("title", &SpecialDialogConfig::title)
        .Field("imageId", &SpecialDialogConfig::imageId)
        .Field("des", &SpecialDialogConfig::des)
        .Field("awardList", &SpecialDialogConfig::awardList)
        .Field("okBtnText", &SpecialDialogConfig::okBtnText)
        .Field("adBtnText", &SpecialDialogConfig::adBtnText);
}

// The three dialogs share one layout, so a column added to SpecialDialogConfig is at once
// available in good and bad events alike.
void GoodSpecialConfig::Describe(Fields<GoodSpecialConfig>& fields) {
    fields.Field("id", &GoodSpecialConfig::id)
        .Field("buildingIds", &GoodSpecialConfig::buildingIds)
        .Field("normal", &GoodSpecialConfig::normal)
        .Field("success", &GoodSpecialConfig::success)
        .Field("fail", &GoodSpecialConfig::fail);
}

void BadSpecialConfig::Describe(Fields<BadSpecialConfig>& fields) {
    fields.Field("id", &BadSpecialConfig::id)
        .Field("roleID", &BadSpecialConfig::roleID)
        .Field("roleCount", &BadSpecialConfig::roleCount)
        .Field("buildingId", &BadSpecialConfig::buildingId)
        .Field("roleActions", &BadSpecialConfig::roleActions)
        .Field("normal", &BadSpecialConfig::normal)
        .Field("success", &BadSpecialConfig::success)
        .Field("fail", &BadSpecialConfig::fail);
}

// Loaded as a list, so finding a text by its key is left to the users of the table.
void TextConfig::Describe(Fields<TextConfig>& fields) {
    fields.Field("id", &TextConfig::id).Field("cn", &TextConfig::cn).Field("en", &TextConfig::en);
}

}  // namespace marrowfen
