/*
 * Drives the car in and out with its exhaust on and a sound at its bone, and leaves the waiting
 * and the offer to the base.
 */
#include "progression/offers/ads_car.h"

#include "engine/content/fields.h"
#include "presentation/audio_manager.h"

namespace marrowfen {

void AdsCar::Describe(Fields<AdsCar>& fields) {
    fields.Inherit<AdsBehaviourBase>();
    fields.Field("particle", &AdsCar::particle).Field("bone", &AdsCar::bone);
    fields.Field("comeSound", &AdsCar::comeSound).Field("leaveSound", &AdsCar::leaveSound);
}
MARROWFEN_COMPONENT(AdsCar);

void AdsCar::Arrive() {
    AdsBehaviourBase::Arrive();
    // The arriving clip has ended, so the car stands; Drive turns the exhaust on again.
    particle->SetActive(false);
}

void AdsCar::PlayOut() {
    Drive(kLeaving, leaveSound);
    AdsBehaviourBase::PlayOut();
}

void AdsCar::Drive(int status, SoundName sound) const {
    particle->SetActive(true);
    SetStatus(status);
    AudioManager::GetInstance().PlaySound(sound, *bone, false, true);
}

}  // namespace marrowfen
