// The schoolmaster. He never leaves his spot: his offer arrives as a telephone call.
#pragma once

#include "presentation/audio_names.h"
#include "progression/offers/ads_behaviour_base.h"

namespace marrowfen {

class AdsSchoolMaster final : public AdsBehaviourBase {
public:
    static void Describe(Fields<AdsSchoolMaster>& fields);

    void Init(Node& content) override;
    void PlayIn() override;
    void PlayOut() override;

private:
    void AddAniEvent() override;
    void Arrive() override;
    void TakeIdlePose() const;

    SoundName callSound{};
    Ref<Node> cellPhone;
};

}  // namespace marrowfen
