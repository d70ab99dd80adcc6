// The advert offer of one paid card box. It sits on the box's slot in the "CardBox" pop-up.
#pragma once

#include <functional>

#include "core/constants/kinds.h"
#include "engine/scene/component.h"
#include "progression/offers/ad_offer.h"

namespace marrowfen {

class CardBoxMessage final : public Component, public AdOffer {
public:
    using AdOffer::ShowAdvert;

    AdType adType = AdType::Box1;
    // What follows a watched advert, and what follows any other ending.
    std::function<void()> action;
    std::function<void()> error;

private:
    AdPlacement Placement() const override;
    void OnWatched() override { action(); }
    void OnNotWatched() override { error(); }
};

}  // namespace marrowfen
