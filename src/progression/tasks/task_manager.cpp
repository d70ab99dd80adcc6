/*
 * Opens tasks from the current campus's table and keeps the progress stored in its save up to
 * date. Game events come in through ManagerLink or the update methods and end in Update, which
 * writes new values to the open tasks of one type and broadcasts the changes. Claiming a task goes
 * through CompleteTask, which records its id and lets FreshTasks fill the free place. These paths
 * reach the save through Campus, which rebuilds the rules when the campus has changed, so that
 * rules and tasks belong together.
 */
#include "progression/tasks/task_manager.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

class ManagerLink final : public TaskLink {
    void UpdateBuildBuildingTask() override { TaskManager::instance().UpdateBuildBuildingTask(); }
    void UpdateBuildRoomTask() override { TaskManager::instance().UpdateBuildRoomTask(); }
    void UpdateLvUpItemTask() override { TaskManager::instance().UpdateLvUpItemTask(); }
    void UpdateHireWorkerTask() override { TaskManager::instance().UpdateHireWorkerTask(); }
    void UpdateNormalTask(TaskType type, int count) override {
        TaskManager::instance().UpdateNormalTask(type, count);
    }
    void UpdateCompleteEventTask(ItemID used) override {
        TaskManager::instance().UpdateCompleteEventTask(used);
    }
};

}  // namespace

std::unique_ptr<TaskLink> TaskManager::MakeLink() {
    return std::make_unique<ManagerLink>();
}

// The address of the map data tells one campus from another. The rules are rebuilt only when it
// differs from the last one seen, so calling this on every access is cheap.
MapData& TaskManager::Campus() {
    MapData& current = GameDataManager::instance().GetMapData();
    if (_campus != &current) {
        _rules.clear();
        for (const auto& [id, config] : GameConfigManager::instance().TaskConfig()) {
            _rules.emplace(id, TaskDomain::Create(config));
        }
        _campus = &current;
    }
    return current;
}

const TaskManager::Rules& TaskManager::TaskDic() {
    Campus();
    return _rules;
}

const std::vector<TaskData>& TaskManager::OpenTasks() {
    return Campus().tasks;
}

// OpenTasks runs first and brings the rules in line with the campus. An id that is not open gives
// false before its rule is looked up. With a target of 5, a value of 4 is refused and 5 is
// accepted.
bool TaskManager::CanClaim(int taskId) {
    const std::vector<TaskData>& open = OpenTasks();
    const auto task = std::ranges::find(open, taskId, &TaskData::id);
    return task != open.end() && task->value >= _rules.at(taskId)->targetValue;
}

void TaskManager::ResetTask() {
    // Forgetting the campus forces the rules to be rebuilt, even when the map data sits at the
    // same address as before.
    _campus = nullptr;
    FreshTasks();
}

void TaskManager::FreshTasks() {
    MapData& campus = Campus();
    for (const auto& [id, rule] : _rules) {
        // A task opens only if there is room and its id is neither claimed nor open already. With
        // a limit of three and two tasks open, the first such id takes the place and the later
        // ones wait.
        if (std::ssize(campus.tasks) < Config::TASK_MAX_NUM &&
            std::ranges::count(campus.taskCompletedIds, id) == 0 &&
            std::ranges::count(campus.tasks, id, &TaskData::id) == 0) {
            campus.tasks.push_back({id, 0});
        }
    }
    // Cleared before the recomputation, so that a task still waiting to be claimed is announced
    // again. If it stayed set, Update would announce nothing.
    _isHaveCompleted = false;
    UpdateBuildBuildingTask();
    UpdateBuildRoomTask();
    UpdateLvUpItemTask();
    UpdateHireWorkerTask();
    UpdateUnLockMap();
    UpdateNormalTask(TaskType::Graduation, 1);
    // Their counts stay as they are, but one that waits to be claimed keeps its red point.
    Recompute(TaskType::CompleteEvent);
    // Update refreshes the UI just for types that have an open task, so this also covers an empty
    // list.
    if (!_isHaveCompleted) {
        EventManager::OnTaskRedPointShow().BroadCastEvent(false, -1);
        EventManager::OnRefreshTaskUI().BroadCastEvent();
    }
}

bool TaskManager::CompleteTask(int taskId) {
    if (!CanClaim(taskId)) {
        return false;
    }
    // CanClaim has gone through Campus, so the pointer is set and current here.
    std::erase_if(_campus->tasks, [taskId](const TaskData& task) { return task.id == taskId; });
    // Must come before FreshTasks, which would otherwise find the id neither open nor claimed and
    // open the same task again.
    _campus->taskCompletedIds.push_back(taskId);
    FreshTasks();
    return true;
}

void TaskManager::UpdateNormalTask(TaskType type, int value) {
    const int progress = type == TaskType::Graduation ? Campus().graduationNum : value;
    Update(type, [progress](const TaskDomain&, int) { return progress; });
}

void TaskManager::UpdateCompleteEventTask(ItemID itemID) {
    Update(TaskType::CompleteEvent, [itemID](const TaskDomain& rule, int progress) {
        return rule.Counts(itemID) ? progress + 1 : progress;
    });
}

void TaskManager::Recompute(TaskType type) {
    // A rule that has no progress of its own to report leaves the stored value as it was.
    Update(type,
           [](const TaskDomain& rule, int progress) { return rule.Progress().value_or(progress); });
}

void TaskManager::Update(TaskType type, const NewProgress& newProgress) {
    bool anyOfType = false;
    for (TaskData& task : Campus().tasks) {
        const TaskDomain& rule = *_rules.at(task.id);
        if (rule.type != type) {
            continue;
        }
        anyOfType = true;
        task.value = newProgress(rule, task.value);
        // The flag is exchanged only once a task has reached its target, so the first complete one
        // is announced and later ones stay quiet until FreshTasks clears it.
        if (task.value >= rule.targetValue && !std::exchange(_isHaveCompleted, true)) {
            EventManager::OnTaskRedPointShow().BroadCastEvent(true, task.id);
        }
    }
    if (anyOfType) {
        EventManager::OnRefreshTaskUI().BroadCastEvent();
    }
}

}  // namespace marrowfen
