/*
 * Enters and leaves states for the machine, holding the character still unless a derived state
 * allows movement.
 */
#include "roles/fsm/fsm_state.h"

#include "engine/animation/animator.h"
#include "roles/role.h"

namespace marrowfen::FSM {

void FSMState::onEnter(StateRequest request) {
    _isExiting = false;
    _nextStateName = StateName::Idle;
    _exitCallBack = std::move(request.callback);
    _role.AI->canMove = false;
}

void FSMState::onExit(StateName next) {
    _isExiting = true;
    _nextStateName = next;
    _role.AI->canMove = false;
}

void FSMState::onUpdate(FiniteStateMachine& machine) {
    const Animator& animator = *_role.animator;
    const bool isOneShot = !animator.IsLooping() && !animator.ClipName().empty();
    // A clip that does not loop must reach time 1, even after onExit; otherwise the state stays
    // until onExit.
    if (isOneShot ? animator.NormalizedTime() < 1 : !_isExiting) {
        return;
    }
    if (!_isExiting) {
        onExit(_nextStateName);
    }
    // Run before the switch, so a state requested by the callback is the one entered below.
    if (const std::function<void()> callback = std::exchange(_exitCallBack, nullptr)) {
        callback();
    }
    machine.ChangeToState(_nextStateName);
}

}  // namespace marrowfen::FSM
