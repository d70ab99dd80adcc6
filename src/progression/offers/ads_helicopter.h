// A sponsor's helicopter. It is ready to carry an offer, but AdsManager does not send it yet.
#pragma once

#include "presentation/audio_manager.h"
#include "progression/offers/ads_behaviour_base.h"

namespace marrowfen {

class AdsHelicopter final : public AdsBehaviourBase {
public:
    static void Describe(Fields<AdsHelicopter>& fields);

    void PlayIn() override;
    void PlayOut() override;

private:
    void AddAniEvent() override;
    void Arrive() override;

    // At speed the blades give way to their blur.
    void SetOtherStatus(bool open) const;
    // The dust it raises near the ground.
    void SetFogStatus(bool open) const { fogParticle->SetActive(open); }
    void LoopAudio(SoundName sound);
    void StopAudio() const { AudioManager::GetInstance().StopSound(audio); }

    Ref<Animator> helicoptersFan;
    Ref<Node> fan;
    Ref<Node> smalFan;
    Ref<Node> fanShadow;
    Ref<Node> smallFanShadow;
    SoundName comeSound{};
    SoundName leaveSound{};
    AudioManager::Sound audio;
    Ref<Node> fogParticle;
};

}  // namespace marrowfen
