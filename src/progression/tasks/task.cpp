#include "progression/tasks/task.h"

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/progress_bar.h"
#include "progression/tasks/task_claim.h"
#include "progression/tasks/task_manager.h"

namespace marrowfen {
namespace {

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
    fields.Field("renWuStr", &Task::_renWuStr).Field("renWuText", &Task::_renWuText);
    fields.Field("desStr", &Task::_desStr).Field("desText", &Task::_desText);
    fields.Field("items", &Task::_items);
    fields.Field("AwardIcons", &Task::_awardIcons).Field("allDone", &Task::_allDone);
    fields.Action("OnShow", &Task::OnShow).Action("Close", &Task::Close);
}
MARROWFEN_COMPONENT(Task);

void Task::OnCreate() {
    _renWuText->SetText(TextManager::GetString(_renWuStr));
    _desText->SetText(TextManager::GetString(_desStr));
    // The campus goes on behind the pop-up, so a row can become claimable while it is looked at.
    EventManager::OnRefreshTaskUI().Subscribe(this, &Task::RefreshIfOpen);
}

void Task::RefreshIfOpen() {
    if (GetNode().Get<Popup>().IsOpen()) {
        OnShow();
    }
}

void Task::OnShow() {
    const std::vector<TaskData>& open = TaskManager::instance().OpenTasks();
    _items.Show(open, [this](RowView row, const TaskData& task) { FillRow(row.GetNode(), task); });
    _allDone->SetActive(open.empty());
}

void Task::FillRow(Node& row, const TaskData& task) {
    const TaskConfig& config = GameConfigManager::instance().TaskConfig().at(task.id);
    const int target = TaskManager::instance().TaskDic().at(task.id)->targetValue;
    const Node& detail = row.At("detail_group");
    detail.At("des").Get<Text>().SetText(TextManager::GetString(config.des));

    auto& icon = detail.At("award_group/Image").Get<Image>();
    icon.SetSprite(_awardIcons.at(ToInt(config.awardType) - 1));
    icon.SetNativeSize();
    detail.At("award_group/Text").Get<Text>().SetText(TextManager::GetString("text_131"));
    detail.At("award_group/award_text").Get<Text>().SetText(OneDecimal(config.awardValue));

    auto& bar = detail.At("progress_group/progressor").Get<ProgressBar>();
    bar.SetMax(static_cast<float>(target));
    bar.SetValue(static_cast<float>(task.value));
    detail.At("progress_group/progress_target_text")
        .Get<Text>()
        .SetText(fmt::format("{}/{}", task.value, target));

    auto& button = row.GetInChildren<Button>();
    Dress(button, task.value >= target ? kClaim : kGo);
    button.onClick.Set(*this, [this, id = task.id] { OnRowClick(id); });
}

void Task::OnRowClick(int taskId) {
    if (ClaimTask(taskId, _items.Content())) {
        OnShow();
    } else if (TaskManager::instance().TaskDic().at(taskId)->GotoTarget()) {
        Close();
    }
}

void Task::Close() const {
    GetNode().Get<Popup>().Hide();
}

}  // namespace marrowfen
