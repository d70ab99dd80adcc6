/*
 * Offers TriggerEvent as a named action and plays one of two ball effects at a finger bone of the
 * right hand. The bone is looked up once, on the first frame, so events rely on that having run.
 */
#include "roles/animation_trigger_event.h"

#include "engine/content/fields.h"
#include "presentation/effect_manager.h"
#include "roles/props.h"

namespace marrowfen {

void AnimationTriggerEvent::Describe(Fields<AnimationTriggerEvent>& fields) {
    fields.Action("TriggerEvent", &AnimationTriggerEvent::TriggerEvent);
}
MARROWFEN_COMPONENT(AnimationTriggerEvent);

void AnimationTriggerEvent::OnFirstFrame() {
    _rightHand = GetNode().Find(Props::RightHandPath() + "/Bip001 R Finger0");
}

void AnimationTriggerEvent::TriggerEvent(const std::string& name) {
    using Particle = EffectManager::ParticleName;
    // The match is exact, including case, and other names do nothing. Only the second effect is
    // given the direction the character faces.
    if (name == "PaiQiu") {
        EffectManager::GetInstance().PlayParticle(Particle::PaiQiu, _rightHand->Position());
    } else if (name == "TouLan") {
        EffectManager::GetInstance().PlayParticle(Particle::TouLan, _rightHand->Position(),
                                                  GetNode().Forward());
    }
}

}  // namespace marrowfen
