/*
 * Picks one open task and dresses the button for it whenever the tasks or the whole UI are
 * refreshed. RankOf orders the tasks, MostRelevant takes the best of them, and OnRefreshTaskUI
 * then shows either its reward or its progress. Both faces share the same texts and the same
 * button, so each refresh sets the title, the progress line and the click handler anew.
 */
#include "ui/main_screen/task_button.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "engine/content/fields.h"
#include "progression/tasks/task_claim.h"
#include "progression/tasks/task_manager.h"

namespace marrowfen {
namespace {

// The lookup throws for an id that the table lacks, so each task needs a row in the configuration.
const TaskConfig& RowOf(const TaskData& task) {
    return GameConfigManager::instance().TaskConfig().at(task.id);
}

// The lowest is shown.
int RankOf(const TaskData& task) {
    // Tested before the type, so a task that has reached its target ranks 0 even if it is an
    // UnLockMap task, which otherwise comes last with 3.
    if (task.value >= TaskManager::instance().TaskDic().at(task.id)->targetValue) {
        return 0;
    }
    const TaskType type = RowOf(task).taskType;
    if (type == TaskType::UnLockMap) {
        return 3;
    }
    return type == TaskType::CompleteEvent ? 2 : 1;
}

}  // namespace

void TaskButton::Describe(Fields<TaskButton>& fields) {
    fields.Field("leftTaskButton", &TaskButton::leftTaskButton);
    fields.Field("claimMark", &TaskButton::_claimMark);
    fields.Field("taskUITexts", &TaskButton::taskUITexts);
}
MARROWFEN_COMPONENT(TaskButton);

void TaskButton::OnCreate() {
    AutoRelease(EventManager::OnRefreshTaskUI().Subscribe(this, &TaskButton::OnRefreshTaskUI));
    AutoRelease(EventManager::OnResetUI().Subscribe(this, &TaskButton::OnRefreshTaskUI));
}

TaskData TaskButton::MostRelevant(const std::vector<TaskData>& tasks) {
    // Only the first TASK_MAX_NUM tasks compete, or fewer if the list is shorter. On a tie
    // min_element keeps the earliest: with ranks 1, 0, 0 the second task is chosen.
    const auto count = std::min<ptrdiff_t>(std::ssize(tasks), Config::TASK_MAX_NUM);
    return *std::ranges::min_element(tasks.begin(), tasks.begin() + count, {}, RankOf);
}

void TaskButton::OnRefreshTaskUI() {
    const std::vector<TaskData>& tasks = TaskManager::instance().OpenTasks();
    leftTaskButton->GetNode().SetActive(!tasks.empty());
    if (tasks.empty()) {
        return;
    }
    const TaskData task = MostRelevant(tasks);
    const bool canClaim = TaskManager::instance().CanClaim(task.id);
    taskUITexts.at(kDescription)->GetNode().SetActive(!canClaim);
    // The award is switched at its parent, so that the icons beside the text come and go with it;
    // the description has only its own node to switch.
    taskUITexts.at(kAward)->GetNode().Parent()->SetActive(canClaim);
    _claimMark->SetActive(canClaim);
    if (canClaim) {
        ShowClaim(RowOf(task));
    } else {
        ShowProgress(RowOf(task), task.value);
    }
}

void TaskButton::ShowClaim(const TaskConfig& config) {
    // The texts read "Reward" and, in green, "Claim".
    taskUITexts.at(kTitle)->SetText("奖励");
    taskUITexts.at(kProgress)->SetText("<color=#00FF00>领取</color>");
    taskUITexts.at(kAward)->SetText("+" + OneDecimal(config.awardValue));
    const Node& award = *taskUITexts.at(kAward)->GetNode().Parent();
    award.Child(0).SetActive(config.awardType == TaskAward::Money);
    award.Child(1).SetActive(config.awardType == TaskAward::Diamond);
    // The handler keeps the id and not the row, so it doesn't depend on the reference passed in
    // here. Set is called on each refresh, because the task behind the button may have changed.
    leftTaskButton->onClick.Set(
        *this, [this, id = config.id] { ClaimTask(id, leftTaskButton->GetNode()); });
}

void TaskButton::ShowProgress(const TaskConfig& config, int progress) {
    const int target = TaskManager::instance().TaskDic().at(config.id)->targetValue;
    taskUITexts.at(kTitle)->SetText("任务");
    taskUITexts.at(kDescription)->SetText(config.minDes);
    // A progress of 3 towards a target of 10 reads "3/10", in white.
    taskUITexts.at(kProgress)->SetText(
        fmt::format("<color=#FFFFFF>{}/{}</color>", progress, target));
    leftTaskButton->onClick.Set(
        *this, [id = config.id] { TaskManager::instance().TaskDic().at(id)->GotoTarget(); });
}

}  // namespace marrowfen
