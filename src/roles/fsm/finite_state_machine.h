// Chooses and plays one character's clips: idle, walking or working. A part of its Role.
#pragma once

#include "roles/fsm/idle_state.h"
#include "roles/fsm/walk_state.h"
#include "roles/fsm/work_state.h"

namespace marrowfen::FSM {

enum class Force { No, Yes };

class FiniteStateMachine {
public:
    explicit FiniteStateMachine(Role& role) : m_role(role), idle(role), walk(role), work(role) {}

    void Start() { ChangeToState(StateName::Idle); }
    void Update();

    // Asks for a switch, which waits for a clip that does not loop. Unless forced, asking for the
    // active state with the same prop does nothing and drops the request.
    void TransitionToState(StateName name, StateRequest request = {},
                           Force isForceChange = Force::No);
    // Switches at once. With None, the clip that is playing is left alone.
    void ChangeToState(StateName name);
    // The state is active, and has not been asked to leave.
    bool IsIn(StateName name);

private:
    FSMState* getStateByName(StateName name);
    bool isNeedChangeState(StateName name);

    Role& m_role;
    IdleState idle;
    WalkState walk;
    WorkState work;
    FSMState* activeState = nullptr;
    StateRequest _nextRequest;
};

}  // namespace marrowfen::FSM
