/*
 * Has a single sub-step, which idles the role and does not complete the step itself.
 */
#include "roles/steps/do_nothing.h"

#include "roles/role.h"

namespace marrowfen::RE::MetaEvents {

DoNothing::DoNothing(Role& role) : MetaEvent(role) {
    _stepActions = {[this] {
        isCanStop = true;
        _role.m_FSM.ChangeToState(FSM::StateName::Idle);
    }};
}

}  // namespace marrowfen::RE::MetaEvents
