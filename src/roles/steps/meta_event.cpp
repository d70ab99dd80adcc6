/*
 * Drives a list of sub-steps one at a time. RunStep starts one, the sub-step sets flags for what
 * it waits for, and OnUpdate reads those flags to repeat it, move on or keep waiting. After the
 * last one NextStep ends the step through OnExit. A switch to another step is stored by
 * RunNextEvent and made by TrySwitch.
 */
#include "roles/steps/meta_event.h"

#include "core/global.h"
#include "roles/events/role_event.h"
#include "roles/role.h"
#include "world/campus/waiting_line.h"

namespace marrowfen::RE::MetaEvents {
namespace {

// The cosine of the five degrees by which someone in a line may be facing aside.
constexpr float kFacingAlongLine = 0.9962F;

}  // namespace

void MetaEvent::OnEnter() {
    RunState = MetaEventState::Running;
    isCanStop = IsFailed = IsActing = false;
    _nextMeName.reset();
    RunStep(0);
}

void MetaEvent::OnUpdate() {
    if (TrySwitch() || !IsRunning() || (_isNeedReachTarget && !_isReachTarget)) {
        return;
    }
    if (_isRepeat) {
        RunStep(_step);
    } else if (_isStepCompleted) {
        NextStep();
    }
}

void MetaEvent::OnExit() {
    RunState = MetaEventState::Ended;
    isCanStop = true;
    IsActing = false;
}

void MetaEvent::NextStep() {
    if (_step + 1 < static_cast<int>(_stepActions.size())) {
        RunStep(_step + 1);
    } else {
        OnExit();
    }
}

void MetaEvent::RunStep(int step) {
    _step = step;
    // Cleared before the action runs, since the action sets them again; a sub-step that repeats
    // has to ask for it on every run.
    _isStepCompleted = _isNeedReachTarget = _isReachTarget = _isRepeat = false;
    _stepActions.at(static_cast<size_t>(step))();
}

bool MetaEvent::RunNextEvent(RoleEvent& curRE, int meName, bool isForce) {
    _re = &curRE;
    _nextMeName = meName;
    // A refused request stays stored, and OnUpdate makes the switch once isCanStop is set.
    if (IsRunning() && !isForce) {
        return false;
    }
    isCanStop = true;
    return TrySwitch();
}

bool MetaEvent::TrySwitch() {
    if (!_nextMeName || !isCanStop) {
        return false;
    }
    const int next = *std::exchange(_nextMeName, std::nullopt);
    if (IsRunning()) {
        OnExit();
    }
    _re->CurMEName = next;
    _re->CurrentStep().OnEnter();
    return true;
}

void MetaEvent::AwaitArrival() {
    // Completion is granted in advance, so arrival alone is left to wait for.
    _isStepCompleted = _isNeedReachTarget = true;
}

void MetaEvent::WalkAlong(Path path) {
    _role.WalkAlong(std::move(path));
    AwaitArrival();
}

bool MetaEvent::StandInLine(const QueuePoint& slot) {
    // Compared with the destination rather than the position, so a new walk starts only when the
    // slot is no longer where the role was sent.
    if (Global::GetDistanceOnYPlane(_role.AI->destination, slot.pos) > Role::kArrivalDistance) {
        isCanStop = true;
        _role.WalkTo(slot.pos);
        _isNeedReachTarget = true;
        return false;
    }
    _role.m_FSM.TransitionToState(FSM::StateName::Idle);
    if (glm::dot(_role.GetNode().Forward(), Normalized(slot.dir)) < kFacingAlongLine) {
        _role.TurnTo(slot.dir);
        return false;
    }
    isCanStop = true;
    return true;
}

void MetaEvent::EndAsFailed() {
    OnExit();
    IsFailed = true;
}

}  // namespace marrowfen::RE::MetaEvents
