/*
 * Runs a character's plan as a state machine over its steps. Each OnUpdate takes one branch: hand
 * over when completed, wind down when asked to end and free to break off, update a running step,
 * or choose the next one after a step has ended. PrepareExit and EndingEvent only record a
 * request; WindDown carries it out, and OnExit passes control on.
 */
#include "roles/events/role_event.h"

#include "engine/scene/frame_time.h"
#include "roles/spawner.h"
#include "roles/steps/goto_target.h"
#include "roles/students/student.h"
#include "world/game_manager.h"

namespace marrowfen::RE {

void RoleEvent::OnEnter() {
    isCompleted = isCompleting = false;
    _isCanBreak = true;
    _nextEvent = nullptr;
    checkTimer = waitTimer = 0;
}

void RoleEvent::OnUpdate() {
    if (isCompleted) {
        HandOver();
    } else if (isCompleting && IsCanChangeRE()) {
        WindDown();
    } else if (CurrentStep().IsRunning()) {
        UpdateStep();
    } else if (CurrentStep().HasEnded()) {
        MoveNextTarget();
    }
}

void RoleEvent::UpdateStep() {
    // Time gathers only while the step is acting. Subtracting keeps the remainder: 0.09 plus a
    // frame of 0.03 gives one check and carries 0.02. At most one check runs per frame.
    if (CurrentStep().IsActing && (checkInterval += Time::Delta()) > CHECK_INTERVAL) {
        checkInterval -= CHECK_INTERVAL;
        RoleActionCondition();
    }
    CurrentStep().OnUpdate();
}

void RoleEvent::WindDown() {
    const int end = GetEndName();
    // In the end step, finish it; outside a room there is nothing to leave, so exit at once;
    // otherwise try to enter the end step, and keep the current one going if that returns false.
    if (CurMEName == end) {
        CurrentStep().HasEnded() ? OnExit() : UpdateStep();
    } else if (!role.IsInRoom) {
        if (auto* student = dynamic_cast<Student*>(&role)) {
            student->ShowDialogBubble(DialogBubbleType::SomethingTodo);
        }
        OnExit();
    } else if (!CurrentStep().RunNextEvent(*this, end, false)) {
        UpdateStep();
    }
}

void RoleEvent::OnExit() {
    if (CurrentStep().IsRunning()) {
        CurrentStep().OnExit();
    }
    isCompleted = true;
    // Whatever follows starts its own walk; with nothing to follow, the character stands.
    if (!_nextEvent && !_endAction) {
        role.m_FSM.TransitionToState(FSM::StateName::Idle);
    }
    HandOver();
}

void RoleEvent::HandOver() {
    // Both fields are emptied before use, as the code called here may set them again, and OnUpdate
    // calls this on every frame once the event is completed.
    if (RoleEvent* next = std::exchange(_nextEvent, nullptr)) {
        role.SetRoleEvent(*next);
    }
    if (const std::function<void()> endAction = std::exchange(_endAction, nullptr)) {
        endAction();
    }
}

void RoleEvent::StartEvent(std::function<void()> onArrival) {
    // Stored before OnEnter because an override may arrive at once, as RoomVisit does for a
    // character already in a room.
    startAction = std::move(onArrival);
    OnEnter();
}

void RoleEvent::PrepareExit(RoleEvent* next) {
    _nextEvent = next;
    isCompleting = true;
}

void RoleEvent::EndingEvent(std::function<void()> onEnd) {
    _endAction = std::move(onEnd);
    isCompleting = true;
}

void RoleEvent::AddOutSchoolStep() {
    AddStep<MetaEvents::GotoTarget>(role, &Spawner::GetInstance().GetSpawnerPoint());
}

void RoleEvent::EnterEvent(Uid targetUid, int next) {
    role.TargetUid = targetUid;
    EnterEvent(next);
}

bool RoleEvent::CompleteAfter(float seconds) {
    // Sums of tenths fall a hair short of the whole number they should reach.
    constexpr float kRounding = 1e-3F;
    // Each call counts as one check, so it must be called once per check: with 2 seconds it
    // returns true on the twentieth call, and then starts from zero again.
    checkTimer += CHECK_INTERVAL;
    if (checkTimer < seconds - kRounding) {
        return false;
    }
    checkTimer = 0;
    CurrentStep().SetStepCompleted();
    return true;
}

void RoleEvent::RemoveRole() {
    GameManager::GetInstance().RemoveRole(role);
    OnExit();
}

}  // namespace marrowfen::RE
