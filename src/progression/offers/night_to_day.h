// The "NightToDay" pop-up: an advert skips the rest of the night, and pays money too.
#pragma once

#include "progression/offers/advert_popup.h"
#include "services/network/network_manager.h"

namespace marrowfen {

class Text;

class NightToDay final : public AdvertPopup, public NetworkManager::IDataListener {
public:
    static void Describe(Fields<NightToDay>& fields);

    void getData(float value) override;
    void failure(float value) override { getData(value); }

private:
    void OnShow() override;
    void WatchAd() override;
    // Also withdraws the offer from the main screen.
    void Close() override;
    AdPlacement Placement() const override;
    void OnWatched() override;
    void OnNotWatched() override { Close(); }

    Ref<Text> money;
    float _income = 0;
};

}  // namespace marrowfen
