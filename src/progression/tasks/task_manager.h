// Keeps up to three tasks of the current campus open, in table order, and their progress up to
// date. The game tells it what changed; the tasks themselves are in the save. It lasts for the run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/singleton_base.h"
#include "data/save/save_data.h"
#include "progression/tasks/task_domain.h"

namespace marrowfen {

class TaskLink;

class TaskManager final : public SingletonBase<TaskManager> {
public:
    using Rules = OrderedMap<int, std::unique_ptr<TaskDomain>>;

    // What app/ connects the world to.
    static std::unique_ptr<TaskLink> MakeLink();

    // The current campus's rules by task id, and its open tasks in the order they were opened.
    const Rules& TaskDic();
    const std::vector<TaskData>& OpenTasks();
    // The task is open and has reached its target.
    bool CanClaim(int taskId);

    // When a campus starts.
    void ResetTask();
    // Opens tasks until there are three, and recomputes all progress.
    void FreshTasks();
    // Replaces a task that can be claimed; false for any other. ClaimTask also pays for it.
    bool CompleteTask(int taskId);

    void UpdateBuildBuildingTask() { Recompute(TaskType::BuildBuilding); }
    void UpdateBuildRoomTask() { Recompute(TaskType::BuildRoom); }
    void UpdateLvUpItemTask() { Recompute(TaskType::LvUpItem); }
    void UpdateHireWorkerTask() { Recompute(TaskType::HireWorker); }
    void UpdateUnLockMap() { Recompute(TaskType::UnLockMap); }
    // Graduation tasks take the campus's count of graduates, whatever the value.
    void UpdateNormalTask(TaskType type, int value);
    void UpdateCompleteEventTask(ItemID itemID);

private:
    using NewProgress = std::function<int(const TaskDomain& rule, int progress)>;

    void Init() override { Campus(); }
    // Follows the current campus, building its rules when that has changed.
    MapData& Campus();
    void Recompute(TaskType type);
    void Update(TaskType type, const NewProgress& newProgress);

    Rules _rules;
    MapData* _campus = nullptr;
    // A complete task has been announced since the last FreshTasks.
    bool _isHaveCompleted = false;
};

}  // namespace marrowfen
