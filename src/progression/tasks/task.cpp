/*
 * Fills the list of open tasks and answers the taps on its rows. OnShow builds the rows from
 * TaskManager's open tasks, and runs again on OnRefreshTaskUI while the pop-up is open. A row
 * draws on three sources: TaskData for the progress, TaskConfig for the wording and award, and the
 * task's domain in TaskDic for the target. A tap first tries to claim and otherwise leads the
 * player to the task.
 */
#include "progression/tasks/task.h"

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "progression/tasks/task_claim.h"
#include "progression/tasks/task_manager.h"

namespace marrowfen {
namespace {

// The two faces of a row's button, by whether the target is reached.
struct ButtonLook {
    const char* labelKey;
    const char* labelColor;
    const char* color;
};
constexpr ButtonLook kClaim{"text_3", "#731400", "f6cb49"};
constexpr ButtonLook kGo{"text_4", "#ffffff", "00C763"};

void Dress(Button& button, const ButtonLook& look) {
    button.SetLabel(TextManager::GetString(look.labelKey));
    button.LabelText().SetColor(Color::FromHex(look.labelColor));
    button.GetNode().Get<Image>().SetColor(Color::FromHex(look.color));
}

}  // namespace

void Task::Describe(Fields<Task>& fields) {
    fields.Field("renWuStr", &Task::renWuStr).Field("renWuText", &Task::renWuText);
    fields.Field("desStr", &Task::desStr).Field("desText", &Task::desText);
    fields.Field("items", &Task::_items);
    fields.Field("AwardIcons", &Task::AwardIcons).Field("allDone", &Task::_allDone);
    fields.Action("OnShow", &Task::OnShow).Action("Close", &Task::Close);
}
MARROWFEN_COMPONENT(Task);

void Task::OnCreate() {
    renWuText->SetText(TextManager::GetString(renWuStr));
    desText->SetText(TextManager::GetString(desStr));
    // The campus goes on behind the pop-up, so a row can become claimable while it is looked at.
    EventManager::OnRefreshTaskUI().Subscribe(this, &Task::RefreshIfOpen);
}

void Task::RefreshIfOpen() {
    // A closed pop-up is left alone, as OnShow fills the rows afresh.
    if (GetNode().Get<Popup>().IsOpen()) {
        OnShow();
    }
}

void Task::OnShow() {
    const std::vector<TaskData>& open = TaskManager::instance().OpenTasks();
    _items.Show(open, [this](RowView row, const TaskData& task) { FillRow(row, task); });
    _allDone->SetActive(open.empty());
}

void Task::FillRow(RowView row, const TaskData& task) {
    const TaskConfig& config = GameConfigManager::instance().TaskConfig().at(task.id);
    const int target = TaskManager::instance().TaskDic().at(task.id)->targetValue;
    row.SetText("detail_group/des", config.des);

    auto& icon = row.Get<Image>("detail_group/award_group/Image");
    // Award types count from 1 and the icons from 0, so type 1 takes the first icon. A type beyond
    // the list throws.
    icon.SetSprite(AwardIcons.at(ToInt(config.awardType) - 1));
    icon.SetNativeSize();
    row.SetText("detail_group/award_group/Text", "text_131");
    row.SetText("detail_group/award_group/award_text", OneDecimal(config.awardValue));

    row.SetProgress("detail_group/progress_group/progressor", static_cast<float>(task.value),
                    static_cast<float>(target));
    row.SetText("detail_group/progress_group/progress_target_text",
                fmt::format("{}/{}", task.value, target));

    auto& button = row.GetNode().GetInChildren<Button>();
    // The target itself is enough: 5/5 can be claimed, 4/5 leads to the task.
    Dress(button, task.value >= target ? kClaim : kGo);
    // Keeps a copy of the id, not the reference to the task, since the list of open tasks may have
    // changed by the time of the tap.
    button.onClick.Set(*this, [this, id = task.id] { OnRowClick(id); });
}

void Task::OnRowClick(int taskId) {
    // A claim refreshes the rows through OnRefreshTaskUI.
    if (!ClaimTask(taskId, _items.Content()) &&
        TaskManager::instance().TaskDic().at(taskId)->GotoTarget()) {
        Close();
    }
}

void Task::Close() const {
    GetNode().Get<Popup>().Hide();
}

}  // namespace marrowfen
