/*
 * Plays an action in two sub-steps, Perform to start it and EndAction to finish. Avoidance is off
 * in between, so EndAction has to run for it to come back on.
 */
#include "roles/steps/do_action.h"

#include "roles/role.h"

namespace marrowfen::RE::MetaEvents {

DoAction::DoAction(Role& role, Node* target, int actionID, std::string objName)
    : MetaEvent(role), _target(target), _actionID(actionID), _objName(std::move(objName)) {
    _stepActions = {[this] { Perform(); }, [this] { EndAction(); }};
}

void DoAction::Perform() {
    IsActing = true;
    _role.AI->SetAvoidance(false);
    // Copies the node's own heading; the role does not turn towards the node.
    _role.GetNode().SetForward(_target->Forward());
    _role.m_FSM.TransitionToState(FSM::StateName::Work, {nullptr, _actionID, _objName},
                                  FSM::Force::Yes);
}

void DoAction::EndAction() {
    IsActing = _role.IsInPosition = false;
    _role.AI->SetAvoidance(true);
    SetStepCompleted();
}

}  // namespace marrowfen::RE::MetaEvents
