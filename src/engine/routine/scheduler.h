// Holds a runtime's started routines and resumes them, in the order they were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace marrowfen {

class Component;

class Scheduler {
public:
    // A routine without an owner lasts until it ends or the runtime does.
    RoutineHandle Start(Routine routine, Component* owner);
    void StopAll(const Component& owner);

    // After the components' frame steps.
    void ResumeTimed();
    // After everything else in the frame but destruction.
    void ResumeEndOfFrame();
    void Clear();

private:
    void ResumeDue(bool atEndOfFrame);
    static void Resume(detail::RunningRoutine& running);

    std::vector<std::shared_ptr<detail::RunningRoutine>> _routines;
};

}  // namespace marrowfen
