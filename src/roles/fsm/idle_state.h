// Standing about with whatever it carries; staff at a desk sit.
#pragma once

#include "roles/fsm/fsm_state.h"

namespace marrowfen::FSM {

class IdleState final : public FSMState {
public:
    using FSMState::FSMState;

    void onEnter(StateRequest request) override;

private:
    bool IsAtOwnDesk() const;
};

}  // namespace marrowfen::FSM
