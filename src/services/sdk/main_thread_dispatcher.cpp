/*
 * Queues tasks under a lock and runs the batch outside it, so a task may itself post: the new one
 * waits for the next step.
 */
#include "services/sdk/main_thread_dispatcher.h"

namespace marrowfen {

void MainThreadDispatcher::Post(std::function<void()> task) {
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
}

void MainThreadDispatcher::Step() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_mutex);
        due.swap(_tasks);
    }
    for (const auto& task : due) {
        Guarded("a posted task", task);
    }
}

}  // namespace marrowfen
