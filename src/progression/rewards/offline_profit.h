// The "OfflineProfit" pop-up: what the school earned while the player was away, plain or doubled by
// an advert. Closing it collects, and one absence pays once.
#pragma once

#include <string>

#include "progression/offers/advert_popup.h"
#include "services/network/network_manager.h"

namespace marrowfen {

class Text;

class OfflineProfit final : public AdvertPopup, public NetworkManager::IDataListener {
public:
    static void Describe(Fields<OfflineProfit>& fields);

    void getData(float value) override;
    void failure(float value) override { getData(value); }

private:
    void OnCreate() override;
    void OnShow() override { UpdateDomain(); }
    void Close() override;
    AdPlacement Placement() const override;
    void OnWatched() override;

    void OnPopUI(const std::string& name);
    void UpdateDomain();

    Ref<Text> offlineTip;
    Ref<Text> offlineTipText;
    Ref<Text> offlineProfitText;
    Ref<Text> doubleEarnText;
    Ref<Text> maxTimeTipText;
    int _shownSeconds = 0;
    float _offlineIncome = 0;
};

}  // namespace marrowfen
