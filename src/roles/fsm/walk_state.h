// Walking, with the clip that suits what it carries. As a last resort, a character that gets
// nowhere for a second is put on its destination.
#pragma once

#include "engine/base/geometry.h"
#include "roles/fsm/fsm_state.h"

namespace marrowfen::FSM {

class WalkState final : public FSMState {
public:
    using FSMState::FSMState;

    void onEnter(StateRequest request) override;
    void onUpdate(FiniteStateMachine& machine) override;

private:
    void Unstick() const;

    float _timer = 0;
    Vec3 _prePostion{0};
};

}  // namespace marrowfen::FSM
