// A behaviour step: one piece of a role event's plan, made once and entered again and again. It
// runs its sub-steps in order; each starts something and says what it then waits for.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/nav/path.h"

namespace marrowfen {

class Role;
struct QueuePoint;

namespace RE {

class RoleEvent;

namespace MetaEvents {

class MetaEvent {
public:
    enum class MetaEventState { NoInit, Running, Ended };

    MetaEvent(const MetaEvent&) = delete;
    MetaEvent& operator=(const MetaEvent&) = delete;
    virtual ~MetaEvent() = default;

    // Starts over from the first sub-step.
    virtual void OnEnter();
    virtual void OnUpdate();
    // However the step ends: by itself, by a switch or with its event.
    virtual void OnExit();
    void OnTargetReached() { _isReachTarget = true; }
    // How the role event ends an activity.
    void SetStepCompleted() { _isStepCompleted = true; }

    // Hands over to the event's step of that key. Unless forced, a running step first waits until
    // it may be interrupted; the answer is then false.
    bool RunNextEvent(RoleEvent& curRE, int meName, bool isForce);

    bool IsRunning() const { return RunState == MetaEventState::Running; }
    bool HasEnded() const { return RunState == MetaEventState::Ended; }

    // It ended without doing its job.
    bool IsFailed = false;
    // It is in its activity, during which the role event checks on it.
    bool IsActing = false;

protected:
    explicit MetaEvent(Role& role) : _role(role) {}

    virtual void NextStep();
    void RunStep(int step);
    // Makes a switch that was waiting, if it may be made now.
    bool TrySwitch();

    // What the running sub-step waits for. One that says nothing waits for SetStepCompleted.
    void AwaitArrival();
    void WalkAlong(Path path);
    // The sub-step runs again in every frame.
    void Repeat() { _isRepeat = true; }
    // Walks to a slot of a waiting line and turns to face along it; true once it has.
    bool StandInLine(const QueuePoint& slot);
    void EndAsFailed();

    Role& _role;
    std::vector<std::function<void()>> _stepActions;
    int _step = 0;
    // The character may be interrupted.
    bool isCanStop = false;

private:
    MetaEventState RunState = MetaEventState::NoInit;
    bool _isStepCompleted = false;
    bool _isNeedReachTarget = false;
    bool _isReachTarget = false;
    bool _isRepeat = false;
    // The event and key of a switch that is waiting.
    RoleEvent* _re = nullptr;
    std::optional<int> _nextMeName;
};

}  // namespace MetaEvents
}  // namespace RE
}  // namespace marrowfen
