// The advert car: a former star pupil drives up to the gate with an offer.
#pragma once

#include "presentation/audio_names.h"
#include "progression/offers/ads_behaviour_base.h"

namespace marrowfen {

class AdsCar final : public AdsBehaviourBase {
public:
    static void Describe(Fields<AdsCar>& fields);

    void PlayIn() override { Drive(kArriving, comeSound); }
    void PlayOut() override;

private:
    void Arrive() override;
    void Drive(int status, SoundName sound) const;

    // The exhaust, shown while it moves.
    Ref<Node> particle;
    // Where its sounds come from.
    Ref<Node> bone;
    SoundName comeSound{};
    SoundName leaveSound{};
};

}  // namespace marrowfen
