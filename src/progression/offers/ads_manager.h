// Owns the advert car and the schoolmaster, and counts how often the three offers of the "AD"
// pop-up were taken and refused today. Made at the first campus, and kept for the whole run.
#pragma once

#include <string_view>

#include "core/constants/kinds.h"
#include "core/mono_singleton.h"

namespace marrowfen {

class AdsBehaviourBase;

class AdsManager final : public MonoSingleton<AdsManager> {
public:
    // An offer's advert location, or -1; its page of the pop-up, which is also the index of its
    // button on the main screen; and the offer of a page.
    static int GetType(AdsBehaviourTypeEnum type);
    static int GetAdsBtnIndex(AdsBehaviourTypeEnum type);
    static AdsBehaviourTypeEnum GetAdsBehaviourTypeEnumByIndex(int index);

    // `param` is the location's tuning (NativeBridgeManager::GetAdParam). Unless `isInit`, the
    // cool-down first counts one more advert and forgets the refusals.
    static float GetLocalAdCd(int loc, std::string_view param, bool isInit);
    static float GetLocalAdRewardFactor(int loc, std::string_view param);
    static void SaveRefuseCount(int loc);
    // Once the server has told the time: a new day starts the counts afresh.
    static void ClearAdCounts();

    // GetLocalAdCd with the offer's own location and tuning.
    static float CoolDownOf(AdsBehaviourTypeEnum type, bool isInit);
    // Opens the offer's page of the pop-up, with the factor that its refusals have earned.
    static void OpenOffer(AdsBehaviourTypeEnum type);

    // At every campus start.
    void ResetPosition();
    // Calls a vehicle in at once.
    void PlayAd(AdsBehaviourTypeEnum type);
    // Null for an offer that has none.
    AdsBehaviourBase* VehicleOf(AdsBehaviourTypeEnum type) const;

private:
    void Init() override;
    void OnFirstFrame() override { Start(SendVehicles()); }

    AdsBehaviourBase& LoadVehicle(std::string_view path) const;
    Routine SendVehicles();
    void OnAdsClose(AdsBehaviourTypeEnum type);

    Ref<Node> adsVehicleContent;
    Ref<AdsBehaviourBase> _adsSchoolMaster;
    Ref<AdsBehaviourBase> _adsCar;
};

}  // namespace marrowfen
