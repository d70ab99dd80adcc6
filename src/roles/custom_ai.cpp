/*
 * Connects a walking agent with the Role and the avoidance controller on its node. Both are looked
 * up once at creation and either may be absent, so each use checks for null before passing on an
 * arrival or an avoidance setting.
 */
#include "roles/custom_ai.h"

#include "engine/content/fields.h"
#include "roles/role.h"

namespace marrowfen {

MARROWFEN_COMPONENT(CustomAI);

void CustomAI::OnCreate() {
    WalkAgent::OnCreate();
    RController = GetNode().TryGet<Avoidance>();
    m_role = GetNode().TryGet<Role>();
}

void CustomAI::OnTargetReached() {
    // With a destination the role notices its arrival itself.
    if (m_role && !HasDestination()) {
        m_role->ReachedCurrentTargetNode();
    }
}

void CustomAI::SetAvoidance(bool isOn) const {
    if (RController) {
        RController->SetEnabled(isOn);
    }
}

void CustomAI::SetAvoidanceLayer(uint32_t layer) const {
    if (RController) {
        RController->layer = RController->collidesWith = layer;
    }
}

void CustomAI::SetAvoidancePriority(float priority) const {
    if (RController) {
        RController->priority = priority;
    }
}

}  // namespace marrowfen
