/*
 * Ties the columns of the campus tables to the members of their row structs, and answers two
 * questions about an item's row. The config manager reads a table as a list of rows, and a row's
 * Describe gives the key under which each member is found. A member that is itself a struct, or a
 * list of them, is read through that struct's own Describe, so an item brings its points and
 * levels along. The texts in quotes are the files' keys: renaming a member is free, but changing a
 * key needs the same change in the table.
 */
#include "data/config/campus_records.h"

#include <algorithm>

#include "core/global.h"
#include "engine/content/fields.h"

namespace marrowfen {

// Goes by position and does not look at the row's own level field: level 1 is entry 0, level 3 is
// entry 2. TopLevel does read that field from the last row, so the two agree only while the rows
// are numbered from 1 upwards without gaps. A caller with level 0 must raise it to 1 first, as
// GetItemCheckTime does.
const ItemDetailConfig& ItemConfig::Level(int lv) const {
    return Global::SaveGetValue(datachangearray, lv - 1);
}

// Searches the item's own list, not the interactID of one of its levels. The relation has one
// direction: the item that helps names the item that is helped.
bool ItemConfig::InteractsWith(ItemID other) const {
    return std::ranges::find(interactID, other) != interactID.end();
}

void MapConfig::Describe(Fields<MapConfig>& fields) {
    fields.Field("id", &MapConfig::id)
        .Field("name", &MapConfig::name)
        .Field("des", &MapConfig::des)
        .Field("needStar", &MapConfig::needStar)
        .Field("unlockCost", &MapConfig::unlockCost);
}

// The order of roomIds matters: GetScheduleByBuildingId takes the first when it is given no room.
void BuildingConfig::Describe(Fields<BuildingConfig>& fields) {
    fields.Field("id", &BuildingConfig::id)
        .Field("name", &BuildingConfig::name)
        .Field("des1", &BuildingConfig::des1)
        .Field("des2", &BuildingConfig::des2)
        .Field("cost", &BuildingConfig::cost)
        .Field("roomIds", &BuildingConfig::roomIds)
        .Field("properties", &BuildingConfig::properties);
}

// GetRoomType reads the type from here, and through it timetables and card factors apply to a room
// by its type, not its id.
void RoomConfig::Describe(Fields<RoomConfig>& fields) {
    fields.Field("id", &RoomConfig::id)
        .Field("type", &RoomConfig::type)
        .Field("name", &RoomConfig::name)
        .Field("des1", &RoomConfig::des1)
        .Field("des2", &RoomConfig::des2)
        .Field("cost", &RoomConfig::cost)
        .Field("properties", &RoomConfig::properties)
        .Field("itemIDs", &RoomConfig::itemIDs);
}

// ActionName stays one text for its user to split: "11|12,13" offers 11 or 12 at level 1 and 13 at
// level 2.
void PointConfig::Describe(Fields<PointConfig>& fields) {
    fields.Field("RoleId", &PointConfig::RoleId)
        .Field("ActionName", &PointConfig::ActionName)
        .Field("WorkingObj", &PointConfig::WorkingObj)
        .Field("AfterObj", &PointConfig::AfterObj);
}

// valueIds and values run in parallel, so an entry added to one needs its partner at the same
// place in the other.
void ItemDetailConfig::Describe(Fields<ItemDetailConfig>& fields) {
    fields.Field("level", &ItemDetailConfig::level)
        .Field("valueIds", &ItemDetailConfig::valueIds)
        .Field("values", &ItemDetailConfig::values)
        .Field("cost", &ItemDetailConfig::cost)
        .Field("time", &ItemDetailConfig::time)
        .Field("price", &ItemDetailConfig::price)
        .Field("interactID", &ItemDetailConfig::interactID);
}

void ItemConfig::Describe(Fields<ItemConfig>& fields) {
    fields.Field("id", &ItemConfig::id)
        .Field("name", &ItemConfig::name)
        .Field("des", &ItemConfig::des)
        .Field("icon", &ItemConfig::icon)
        .Field("fileName", &ItemConfig::fileName)
        .Field("points", &ItemConfig::points)
        .Field("interactID", &ItemConfig::interactID)
        .Field("datachangearray", &ItemConfig::datachangearray);
}

// A room is matched through impactRoomTypes. If two entries of a campus list the same type, the
// earlier one in the file governs it.
void ActivitySchedule::Describe(Fields<ActivitySchedule>& fields) {
    fields.Field("id", &ActivitySchedule::id)
        .Field("name", &ActivitySchedule::name)
        .Field("des", &ActivitySchedule::des)
        .Field("impactRoomTypes", &ActivitySchedule::impactRoomTypes)
        .Field("openCLoseTime", &ActivitySchedule::openCLoseTime)
        .Field("businessTime", &ActivitySchedule::businessTime);
}

// The id picks the campus and the schedule becomes its timetable, so an entry's id may return on
// another campus but not within one.
void MapSchedule::Describe(Fields<MapSchedule>& fields) {
    fields.Field("id", &MapSchedule::id).Field("schedule", &MapSchedule::schedule);
}

void RoleConfig::Describe(Fields<RoleConfig>& fields) {
    fields.Field("id", &RoleConfig::id)
        .Field("isNeedZhaoMu", &RoleConfig::isNeedZhaoMu)
        .Field("name", &RoleConfig::name)
        .Field("des", &RoleConfig::des)
        .Field("guYongCost", &RoleConfig::guYongCost)
        .Field("hourCost", &RoleConfig::hourCost)
        .Field("targetBuildIds", &RoleConfig::targetBuildIds)
        .Field("targetItemIds", &RoleConfig::targetItemIds);
}

void ActionConfig::Describe(Fields<ActionConfig>& fields) {
    fields.Field("id", &ActionConfig::id)
        .Field("aniName", &ActionConfig::aniName)
        .Field("aniLoop", &ActionConfig::aniLoop)
        .Field("sound", &ActionConfig::sound)
        .Field("soundPos", &ActionConfig::soundPos)
        .Field("effect", &ActionConfig::effect)
        .Field("effectPos", &ActionConfig::effectPos);
}

void MeshNameConfig::Describe(Fields<MeshNameConfig>& fields) {
    fields.Field("id", &MeshNameConfig::id)
        .Field("markName", &MeshNameConfig::markName)
        .Field("names", &MeshNameConfig::names);
}

// Both targets are plain numbers because they share one range: 1000 is still a step's key, 1001 is
// an item.
void ItemEventConfig::Describe(Fields<ItemEventConfig>& fields) {
    fields.Field("targetItemId", &ItemEventConfig::targetItemId)
        .Field("useCount", &ItemEventConfig::useCount)
        .Field("itemGetType", &ItemEventConfig::itemGetType)
        .Field("successTarget", &ItemEventConfig::successTarget)
        .Field("failedTarget", &ItemEventConfig::failedTarget)
        .Field("conditionType", &ItemEventConfig::conditionType)
        .Field("headUIType", &ItemEventConfig::headUIType)
        .Field("addValueType", &ItemEventConfig::addValueType);
}

// There is no id column; roomId is the key, so a second plan for the same room stops the loading.
void EventConfig::Describe(Fields<EventConfig>& fields) {
    fields.Field("roomId", &EventConfig::roomId)
        .Field("roomGetType", &EventConfig::roomGetType)
        .Field("isHaveIdle", &EventConfig::isHaveIdle)
        .Field("startTargetItemIds", &EventConfig::startTargetItemIds)
        .Field("events", &EventConfig::events);
}

// Keyed by roomType, which allows one activity for a type of room.
void RoomCondition::Describe(Fields<RoomCondition>& fields) {
    fields.Field("roomType", &RoomCondition::roomType)
        .Field("priority", &RoomCondition::priority)
        .Field("targetProperties", &RoomCondition::targetProperties)
        .Field("roomLimitType", &RoomCondition::roomLimitType);
}

// These rows are kept as a list, so an id may repeat, for instance once for each room type.
void DialogBubbleConfig::Describe(Fields<DialogBubbleConfig>& fields) {
    fields.Field("id", &DialogBubbleConfig::id)
        .Field("roomType", &DialogBubbleConfig::roomType)
        .Field("propId", &DialogBubbleConfig::propId)
        .Field("probit", &DialogBubbleConfig::probit)
        .Field("dialogStrings", &DialogBubbleConfig::dialogStrings);
}

}  // namespace marrowfen
