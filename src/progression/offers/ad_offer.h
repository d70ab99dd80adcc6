// The base of everything that offers a rewarded advert. It sends the reports and the analytics
// events that all offers share, so an offer only says where it is and what an outcome does.
#pragma once

#include "services/adverts/ad_placement.h"
#include "services/adverts/reward_ad_call_back.h"

namespace marrowfen {

class AdOffer : public IRewardAdCallBack {
public:
    void WatchSuccess(int plf, const std::string& codeId) final;
    void WatchFailed(int opt, int errorCode, int plf, const std::string& codeId) final;
    void OnAdShow() final { Placement().SendShow(); }

protected:
    // True when an outcome will follow. Otherwise the player has been told why there is no advert,
    // or one is playing already.
    bool ShowAdvert();
    // An outcome is on its way. The offer's other buttons wait for it, or both would pay.
    static bool IsAdvertPlaying();
    virtual AdPlacement Placement() const = 0;

private:
    virtual void OnWatched() = 0;
    // The advert was skipped or broke off.
    virtual void OnNotWatched() {}
};

}  // namespace marrowfen
