/*
 * Flies in with blurred blades and a looping sound, settles in its dust before the offer appears,
 * and takes off through dust again. Clip events and After timers lead from one phase to the next.
 */
#include "progression/offers/ads_helicopter.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace marrowfen {
namespace {

constexpr float kDustSeconds = 1;
constexpr float kFullSpeedSeconds = 1.3F;

}  // namespace

void AdsHelicopter::Describe(Fields<AdsHelicopter>& fields) {
    fields.Inherit<AdsBehaviourBase>()
        .Field("helicoptersFan", &AdsHelicopter::helicoptersFan)
        .Field("fan", &AdsHelicopter::fan)
        .Field("smalFan", &AdsHelicopter::smalFan)
        .Field("fanShadow", &AdsHelicopter::fanShadow)
        .Field("smallFanShadow", &AdsHelicopter::smallFanShadow)
        .Field("comeSound", &AdsHelicopter::comeSound)
        .Field("leaveSound", &AdsHelicopter::leaveSound)
        .Field("fogParticle", &AdsHelicopter::fogParticle);
}
MARROWFEN_COMPONENT(AdsHelicopter);

void AdsHelicopter::AddAniEvent() {
    // Beside the base's event on the same clip, which starts the next wait. Without this one the
    // leaving sound would loop on through that wait.
    AddEvent(levelAniName, kClipEnd, [this] { StopAudio(); });
    SetFogStatus(false);
    AdsBehaviourBase::AddAniEvent();
}

void AdsHelicopter::PlayIn() {
    SetOtherStatus(true);
    SetStatus(kArriving);
    SetFogStatus(false);
    LoopAudio(comeSound);
}

void AdsHelicopter::Arrive() {
    helicoptersFan->SetInteger("Status", kArriving);
    SetOtherStatus(false);
    SetFogStatus(true);
    // The base's Arrive is put off until the dust has gone, so the offer cannot be tapped during
    // the first second on the ground.
    After(kDustSeconds, [this] {
        StopAudio();
        SetFogStatus(false);
        AdsBehaviourBase::Arrive();
    });
}

void AdsHelicopter::PlayOut() {
    SetFogStatus(true);
    helicoptersFan->SetInteger("Status", kLeaving);
    SetStatus(kLeaving);
    LoopAudio(leaveSound);
    AdsBehaviourBase::PlayOut();
    // The take-off begins with the blades in view. The dust goes after 1 second, and the blur
    // replaces the blades at 1.3.
    SetOtherStatus(false);
    After(kDustSeconds, [this] { SetFogStatus(false); });
    After(kFullSpeedSeconds, [this] { SetOtherStatus(true); });
}

void AdsHelicopter::SetOtherStatus(bool open) const {
    fanShadow->SetActive(open);
    smallFanShadow->SetActive(open);
    fan->SetActive(!open);
    smalFan->SetActive(!open);
}

void AdsHelicopter::LoopAudio(SoundName sound) {
    // Only the latest handle is kept, so the earlier loop has to be stopped before its handle is
    // overwritten.
    StopAudio();
    audio = AudioManager::GetInstance().PlaySound(sound, *tran, true, true);
}

}  // namespace marrowfen
