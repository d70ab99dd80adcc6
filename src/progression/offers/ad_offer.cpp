/*
 * Turns each outcome of a rewarded advert into the offer's own effect and then its report, and
 * starts an advert only while none is waiting for its outcome.
 */
#include "progression/offers/ad_offer.h"

#include "services/adverts/ad_manager.h"

namespace marrowfen {

bool AdOffer::ShowAdvert() {
    AdManager& adverts = AdManager::GetInstance();
    if (adverts.IsWaiting()) {
        return false;
    }
    adverts.ShowRewardAd(*this);
    return adverts.IsWaiting();
}

bool AdOffer::IsAdvertPlaying() {
    return AdManager::GetInstance().IsWaiting();
}

void AdOffer::WatchSuccess(int plf, const std::string& codeId) {
    // Taken before OnWatched, which an offer may use to change the very state that Placement()
    // reads.
    const AdPlacement placement = Placement();
    OnWatched();
    placement.ReportSuccess(plf, codeId);
}

void AdOffer::WatchFailed(int opt, int errorCode, int plf, const std::string& codeId) {
    const AdPlacement placement = Placement();
    OnNotWatched();
    placement.ReportFailed(opt, errorCode, plf, codeId);
}

}  // namespace marrowfen
