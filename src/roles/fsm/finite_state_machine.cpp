/*
 * Holds the three states as members and lets one at a time drive the character's clips. A request
 * waits in _nextRequest while the active state is asked to leave; that state then calls
 * ChangeToState from its own update.
 */
#include "roles/fsm/finite_state_machine.h"

#include "roles/role.h"

namespace marrowfen::FSM {

void FiniteStateMachine::Update() {
    if (activeState) {
        activeState->onUpdate(*this);
    }
}

void FiniteStateMachine::TransitionToState(StateName name, StateRequest request,
                                           Force isForceChange) {
    if (isForceChange == Force::No && !isNeedChangeState(name)) {
        return;
    }
    _nextRequest = std::move(request);
    if (activeState) {
        activeState->onExit(name);
    } else {
        ChangeToState(name);
    }
}

void FiniteStateMachine::ChangeToState(StateName name) {
    // Taking the request empties the slot, so a switch without a request, as when a clip ends into
    // idle, does not get an old callback.
    StateRequest request = std::exchange(_nextRequest, {});
    activeState = getStateByName(name);
    if (activeState) {
        activeState->onEnter(std::move(request));
    }
}

bool FiniteStateMachine::IsIn(StateName name) {
    return activeState && activeState == getStateByName(name) && !activeState->IsExiting();
}

FSMState* FiniteStateMachine::getStateByName(StateName name) {
    switch (name) {
        case StateName::Idle: return &idle;
        case StateName::Walk: return &walk;
        case StateName::Work: return &work;
        case StateName::None: break;
    }
    return nullptr;
}

bool FiniteStateMachine::isNeedChangeState(StateName name) {
    return !IsIn(name) || activeState->RoleObjName != m_role.GetObjectShow();
}

}  // namespace marrowfen::FSM
