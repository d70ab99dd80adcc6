/*
 * Walks to the item's point, sets the role on it and starts the work, which has no end of its own.
 */
#include "roles/steps/shang_ke.h"

#include "roles/role.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {

ShangKe::ShangKe(Role& role) : ItemStep(role) {
    _stepActions = {[this] { WalkToItem(); }, [this] { WalkToAct(); }, [this] { StartActing(); }};
}

void ShangKe::WalkToItem() {
    WalkAlong(PathManager::GetABPath(_role.Position(), WalkPoint()));
}

void ShangKe::WalkToAct() {
    _role.m_FSM.TransitionToState(FSM::StateName::Idle);
    _role.GetNode().SetPosition(ActPoint().Position());
    _role.TurnTo(ActPoint().Forward());
    // LeavePosition returns early without this and would not end the item's work.
    _role.IsInPosition = true;
    SetStepCompleted();
}

}  // namespace marrowfen::RE::MetaEvents
