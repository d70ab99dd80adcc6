/*
 * Takes a role through waiting, walking up, acting and stopping. Queue repeats until a point is
 * free and the role is first, WalkToItem swaps the place in line for a marked point, and StopUse
 * runs once the event has completed the acting. OnExit undoes what was reached, so failure, a
 * switch and a normal end share one cleanup.
 */
#include "roles/steps/use_item.h"

#include "data/config/campus_records.h"
#include "roles/role.h"
#include "world/game_manager.h"
#include "world/world_links.h"

namespace marrowfen::RE::MetaEvents {

UseItem::UseItem(Role& role) : ItemStep(role) {
    _stepActions = {[this] { Queue(); }, [this] { WalkToItem(); }, [this] { Use(); },
                    [this] { StopUse(); }};
}

void UseItem::Queue() {
    _role.AI->SetAvoidance(false);
    std::optional<QueuePoint> slot;
    if (!_targetItem->queuePoints.empty()) {
        slot = _targetItem->StartQueue(_role);
        if (!slot) {
            EndAsFailed();
            return;
        }
    }
    const Item::ItemPoint* free = _targetItem->GetNoUsingPoint(_role.RoleId);
    if (free && _targetItem->IsFirstQueueRole(_role)) {
        // With a line, the free point is taken whichever it is; without one, the role keeps the
        // point it came for unless that is in use.
        if (slot || _targetItem->PointOf(_targetPointUid).isUsing) {
            _targetPointUid = _role.TargetUid = free->uid;
        }
        SetStepCompleted();
        return;
    }
    Repeat();
    if (slot) {
        StandInLine(*slot);
    } else {
        isCanStop = true;
        _role.m_FSM.TransitionToState(FSM::StateName::Idle);
    }
}

void UseItem::WalkToItem() {
    // Waiting allowed a switch; walking up and acting do not, unless it is forced.
    isCanStop = false;
    _targetItem->RemoveQueue(_role);
    _isUsingItem = true;
    _targetItem->StartUsePoint(_targetPointUid);
    _role.AI->constrainInsideGraph = false;
    _role.WalkTo(WalkPoint());
    AwaitArrival();
}

void UseItem::Use() {
    _isLasting = _targetItem->GetActionConifg(ActPoint()).aniLoop;
    TakePosition();
    StartActing();
}

void UseItem::StopUse() {
    if (_isLasting) {
        LeavePosition();
        SetStepCompleted();
    } else {
        // An action that does not loop plays now, and its end completes the sub-step.
        ActOnce([this] { SetStepCompleted(); });
    }
    TaskProgress().UpdateCompleteEventTask(_targetItem->id);
}

void UseItem::OnExit() {
    ItemStep::OnExit();
    _role.AI->SetAvoidance(true);
    _targetItem->RemoveQueue(_role);
    if (std::exchange(_isUsingItem, false)) {
        ReleasePoint();
    }
}

void UseItem::ReleasePoint() {
    auto* staff =
        static_cast<Role*>(GameManager::GetInstance().GetOtherRole(_role.RoleId, _targetPointUid));
    if (staff && staff->CheckRole == &_role) {
        staff->CheckRole = nullptr;
        staff->IsChecked = false;
    }
    _targetItem->EndUsePoint(_targetPointUid);
    // A target changed in the meantime is kept.
    if (_role.TargetUid == _targetPointUid) {
        _role.TargetUid = Global::GetRoomUid(_targetPointUid);
    }
}

}  // namespace marrowfen::RE::MetaEvents
