/*
 * Handles taking, working at and leaving an item's point for the steps built on it. OnEnter
 * resolves the point, TakePosition moves the role onto it, and LeavePosition undoes that, with the
 * role's IsInPosition recording whether there is anything to undo.
 */
#include "roles/steps/item_step.h"

#include "roles/role.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {

void ItemStep::OnEnter() {
    // The point has to be resolved first, because MetaEvent::OnEnter runs the first sub-step at
    // once.
    _targetPointUid = _role.TargetUid;
    _targetItem = &GameManager::GetInstance().GetItem(_targetPointUid);
    MetaEvent::OnEnter();
}

void ItemStep::OnExit() {
    MetaEvent::OnExit();
    LeavePosition();
}

Vec3 ItemStep::WalkPoint() const {
    return PathManager::GetRoleItemPoint(_role, PathManager::SeekDir::ToIn).Position();
}

Node& ItemStep::ActPoint() const {
    return *_targetItem->PointOf(_targetPointUid).actPoint;
}

void ItemStep::TakePosition() {
    _role.AI->constrainInsideGraph = false;
    _role.m_FSM.TransitionToState(FSM::StateName::Idle);
    _role.JumpTo(ActPoint().Position());
    _role.PlaceOn(ActPoint());
    _role.IsInPosition = true;
}

void ItemStep::StartActing() {
    IsActing = true;
    _role.m_FSM.TransitionToState(_isLasting ? FSM::StateName::Work : FSM::StateName::Idle);
    _targetItem->StartItemWork();
}

void ItemStep::ActOnce(std::function<void()> then) {
    IsActing = false;
    _role.m_FSM.TransitionToState(FSM::StateName::Work, {std::move(then)});
}

void ItemStep::LeavePosition() {
    IsActing = false;
    // Clearing the flag as it is read makes a second call return here, such as the one from OnExit
    // after a sub-step has already left the point.
    if (!std::exchange(_role.IsInPosition, false)) {
        return;
    }
    _role.AI->constrainInsideGraph = true;
    _role.AI->SetAvoidance(true);
    // The nearest open ground may be a pocket behind the item, with no way back to its front.
    const Vec3 walkPoint = _targetItem->PointOf(_targetPointUid).walkPoint->Position();
    _role.JumpTo(PathManager::GetABPath(walkPoint, ActPoint().Position()).End());
    _targetItem->EndItemWork();
}

}  // namespace marrowfen::RE::MetaEvents
