/*
 * Gets the worker onto the point once, then loops between Idle and the work until Idle jumps to
 * StopUse. NextStep overrides the usual order to close that loop, so the sub-steps must stay in
 * the order of the Step enum.
 */
#include "roles/steps/work.h"

#include "roles/staff/worker.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {

Work::Work(Worker& worker) : ItemStep(worker), _worker(worker) {
    _stepActions = {[this] { WalkToItem(); }, [this] { WalkToAct(); }, [this] { Idle(); },
                    [this] { StartActing(); }, [this] { StopUse(); }};
}

void Work::WalkToItem() {
    _role.AI->constrainInsideGraph = true;
    WalkAlong(PathManager::GetABPath(_role.Position(), WalkPoint()));
}

void Work::WalkToAct() {
    TakePosition();
    SetStepCompleted();
}

void Work::Idle() {
    isCanStop = true;
    IsActing = false;
    // The shift goes on after IsWorking is cleared for as long as CheckRole is set.
    if (!_worker.IsWorking && !_role.CheckRole) {
        RunStep(kStopUse);
    } else if (!_worker.IsToStudentWork || TakeNextStudent()) {
        SetStepCompleted();
    } else {
        Repeat();
    }
}

bool Work::TakeNextStudent() {
    _role.m_FSM.TransitionToState(FSM::StateName::Idle);
    auto* student =
        static_cast<Role*>(GameManager::GetInstance().GetOtherRole(_role.RoleId, _targetPointUid));
    // A student already taken may still be at the point and must not start a second cycle.
    if (!student || _role.CheckRole == student) {
        return false;
    }
    _role.CheckRole = student;
    _role.IsChecked = false;
    return true;
}

void Work::NextStep() {
    if (_step != kWork) {
        MetaEvent::NextStep();
    } else if (_isLasting) {
        _role.IsChecked = true;
        RunStep(kIdle);
    } else if (IsActing) {
        _role.IsChecked = true;
        // ActOnce clears IsActing, so later updates do not start the action again. The step may
        // end before the action does, hence the check inside.
        ActOnce([this] {
            if (IsRunning()) {
                RunStep(kIdle);
            }
        });
    }
}

void Work::StopUse() {
    LeavePosition();
    _role.TargetUid = Global::GetRoomUid(_targetPointUid);
    _role.RegisterPointUid = 0;
    SetStepCompleted();
}

}  // namespace marrowfen::RE::MetaEvents
