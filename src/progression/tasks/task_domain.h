// The rule of one task: its target, how far the campus has come, and where the player can go to
// work on it. TaskManager makes one for each row of the current campus's table.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"

namespace marrowfen {

struct TaskConfig;

class TaskDomain {
public:
    // The rule for the row's type. Fails when its target data lacks a number that the type needs.
    static std::unique_ptr<TaskDomain> Create(const TaskConfig& config);

    explicit TaskDomain(const TaskConfig& config);
    virtual ~TaskDomain() = default;

    // What the save shows of it; none for a task that is told its progress.
    virtual std::optional<int> Progress() const { return std::nullopt; }
    // Whether a finished use of the item counts towards it.
    virtual bool Counts(ItemID /*used*/) const { return false; }
    // True when the player was taken somewhere.
    virtual bool GotoTarget() const { return false; }

    int taskId;
    TaskType type;
    int targetValue = 0;

protected:
    // One field of the target data, as a number or an id.
    template <class T = int>
    T Field(size_t index) const {
        return static_cast<T>(NumberAt(index));
    }

    std::vector<std::string> datas;

private:
    int NumberAt(size_t index) const;
};

}  // namespace marrowfen
