// The "SevenLogin" pop-up: a reward for each server day that the player comes, plain or doubled by
// an advert. From the seventh day on, the last reward repeats.
#pragma once

#include "progression/offers/advert_popup.h"

namespace marrowfen {

// Offers a new player the first day, once the campus is ready. Started with each campus.
Routine FirstOpenSevenLoginUI();
// Offers today's reward, unless it has been offered already.
void ShowSevenDayLogin();

class SevenDayLogin final : public AdvertPopup {
public:
    static void Describe(Fields<SevenDayLogin>& fields);

private:
    void OnShow() override;
    void WatchAd() override { ShowAdvert(); }
    bool MayWatch() const override { return !_isClaimed; }
    AdPlacement Placement() const override;
    void OnWatched() override { Claim(2); }
    // There is no leaving without the reward.
    void Close() override { Claim(1); }

    void ShowTiles() const;
    void SetClaimed(bool isClaimed);
    void Claim(int times);
    Routine GetReward(int times);

    Ref<Button> mGetButton;
    // Its children are the days' tiles.
    Ref<Node> mParent;
    bool _isClaimed = false;
};

}  // namespace marrowfen
