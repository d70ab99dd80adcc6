// Runs tasks on the main thread, early in the next frame. Reached, from the main thread, as
// Shared<MainThreadDispatcher>(); whoever holds it may post from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/runtime.h"

namespace marrowfen {

class MainThreadDispatcher : public System {
public:
    MainThreadDispatcher() : System(Phase::Network) {}

    void Post(std::function<void()> task);

private:
    void Step() override;

    std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
};

}  // namespace marrowfen
