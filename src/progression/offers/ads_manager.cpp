/*
 * Keeps the watched and refused counts of each advert location and turns them, with the location's
 * tuning, into a cool-down and a reward factor. It also loads the two vehicles and sends them on
 * their rounds. A tap on a vehicle leads to OpenOffer, which broadcasts page and factor; the
 * closing of the pop-up comes back through OnAdsClose and makes the vehicle leave.
 */
#include "progression/offers/ads_manager.h"

#include <algorithm>
#include <array>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/native_bridge_manager.h"
#include "core/time_util.h"
#include "core/tutorial_link.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "progression/offers/ad_locations.h"
#include "progression/offers/ads_behaviour_base.h"

namespace marrowfen {
namespace {

// The order is the page number: Schoolmaster 0, LackMoney 1, Car 2. Both lookups below and the
// page that OpenOffer broadcasts depend on it.
constexpr std::array kPages{AdsBehaviourTypeEnum::Schoolmaster, AdsBehaviourTypeEnum::LackMoney,
                            AdsBehaviourTypeEnum::Car};
constexpr float kPollSeconds = 0.5F;
// The stored tutorial step at which the schoolmaster makes his first offer.
constexpr int kSchoolmasterLesson = 3;

struct Tuning {
    // Anything but five numbers gives the defaults.
    static Tuning Of(std::string_view param) {
        const std::vector<std::string> parts = Split(param, ',');
        if (parts.size() != 5) {
            return {};
        }
        // By position: "90,8,4,0.2,0.6" gives baseSeconds 90, advertsInStep 8, secondsInStep 4,
        // rewardScale 0.2 and rewardPower 0.6.
        return {Parse<int>(parts[0]), Parse<float>(parts[1]), Parse<float>(parts[2]),
                Parse<float>(parts[3]), Parse<float>(parts[4])};
    }

    int baseSeconds = 60;
    float advertsInStep = 10;
    float secondsInStep = 5;
    float rewardScale = 0.1F;
    float rewardPower = 0.5F;
};

OrderedMap<int, AdData>& Counts() {
    return GameDataManager::instance().GetData().AdDataDic;
}

}  // namespace

MARROWFEN_COMPONENT(AdsManager);

int AdsManager::GetType(AdsBehaviourTypeEnum type) {
    const AdPlacement* placement = AdLocations::Of(type);
    return placement ? placement->loc : -1;
}

int AdsManager::GetAdsBtnIndex(AdsBehaviourTypeEnum type) {
    const auto* page = std::ranges::find(kPages, type);
    // An offer without a page gets 0, which is also Schoolmaster's page.
    return page == kPages.end() ? 0 : static_cast<int>(page - kPages.begin());
}

AdsBehaviourTypeEnum AdsManager::GetAdsBehaviourTypeEnumByIndex(int index) {
    // A negative index becomes a huge size_t, so the one comparison below turns away both ends.
    const auto page = static_cast<size_t>(index);
    return page < kPages.size() ? kPages[page] : AdsBehaviourTypeEnum::None;
}

float AdsManager::GetLocalAdCd(int loc, std::string_view param, bool isInit) {
    AdData& counts = Counts()[loc];
    if (!isInit) {
        ++counts.playAdCount;
        // A watched advert ends the run of refusals, so the next reward factor is worked out from
        // 0 again.
        counts.refuseAdCount = 0;
    }
    const Tuning tuning = Tuning::Of(param);
    return Config::GetCurAdCd(counts.playAdCount, tuning.baseSeconds, tuning.advertsInStep,
                              tuning.secondsInStep);
}

float AdsManager::GetLocalAdRewardFactor(int loc, std::string_view param) {
    // Only a location without an entry is stamped here. An existing one keeps its date until
    // ClearAdCounts renews it.
    if (!Counts().contains(loc)) {
        Counts()[loc].lastOpenDate = TimeUtil::ServerDayMarker();
    }
    if (!param.empty()) {
        Log::Debug("{}", param);
    }
    const Tuning tuning = Tuning::Of(param);
    // The factor depends on the refusals alone, as the cool-down depends on the adverts watched
    // alone; the tuning has separate numbers for each.
    return Config::GetCurAdReward(Counts()[loc].refuseAdCount, tuning.rewardScale,
                                  tuning.rewardPower);
}

void AdsManager::SaveRefuseCount(int loc) {
    ++Counts()[loc].refuseAdCount;
}

void AdsManager::ClearAdCounts() {
    // Without the server's time no stored date can be compared with today, so the counts stay as
    // they are.
    if (!TimeUtil::HasServerTime()) {
        return;
    }
    for (const auto& [loc, counts] : Counts()) {
        if (!TimeUtil::IsServerDay(counts.lastOpenDate)) {
            // Naming only the date puts the other members back to their defaults. The key exists
            // already, so the assignment adds nothing to the map while the loop walks over it.
            Counts().at(loc) = {.lastOpenDate = TimeUtil::ServerDayMarker()};
        }
    }
}

float AdsManager::CoolDownOf(AdsBehaviourTypeEnum type, bool isInit) {
    const int loc = GetType(type);
    return GetLocalAdCd(loc, NativeBridgeManager::GetAdParam(loc), isInit);
}

void AdsManager::OpenOffer(AdsBehaviourTypeEnum type) {
    const int loc = GetType(type);
    // Worked out at the moment of opening, so it includes each refusal saved up to then.
    const float factor = GetLocalAdRewardFactor(loc, NativeBridgeManager::GetAdParam(loc));
    EventManager::OnShowADUI().BroadCastEvent(GetAdsBtnIndex(type), factor);
}

void AdsManager::Init() {
    adsVehicleContent = &Node::Create("adsVehicleContent");
    // The vehicles hang under this node, and so outlast a change of campus along with it.
    adsVehicleContent->KeepAcrossLoads();
    _adsCar = &LoadVehicle("Prefabs/AdsObjs/Cars/VCAR1");
    _adsSchoolMaster = &LoadVehicle("Prefabs/AdsObjs/SchoolMasters/XiaoZhang");
    EventManager::OnAdsClose().AddEventHandler(this, &AdsManager::OnAdsClose);
}

AdsBehaviourBase& AdsManager::LoadVehicle(std::string_view path) const {
    // The behaviour is on the template's first child; its Init then moves the template's root
    // under adsVehicleContent.
    auto& vehicle = Instantiate(path).Child(0).Get<AdsBehaviourBase>();
    vehicle.Init(*adsVehicleContent);
    return vehicle;
}

Routine AdsManager::SendVehicles() {
    // Looks twice a second until the game has loaded and the tutorial has started.
    while (!Global::IsLoadDone() || !Tutorial().IsStart()) {
        co_await Seconds(kPollSeconds);
    }
    bool wasCalledIn = false;
    while (Tutorial().IsRunning() && !wasCalledIn) {
        if (GameDataManager::instance().GetGuideStepId() == kSchoolmasterLesson) {
            PlayAd(AdsBehaviourTypeEnum::Schoolmaster);
            // Ends the loop, so the lesson calls him in once, however long its step lasts.
            wasCalledIn = true;
        }
        co_await Seconds(kPollSeconds);
    }
    // Reached when the tutorial no longer runs, or one poll after the schoolmaster was called in.
    // Until then neither vehicle has a wait of its own.
    _adsCar->StartDelay();
    _adsSchoolMaster->StartDelay();
}

void AdsManager::ResetPosition() {
    _adsCar->ResetPosition();
    _adsSchoolMaster->ResetPosition();
}

void AdsManager::PlayAd(AdsBehaviourTypeEnum type) {
    if (AdsBehaviourBase* vehicle = VehicleOf(type)) {
        vehicle->PlayIn();
    }
}

void AdsManager::OnAdsClose(AdsBehaviourTypeEnum type) {
    // LackMoney has no vehicle, so closing its page moves nothing.
    if (AdsBehaviourBase* vehicle = VehicleOf(type)) {
        vehicle->PlayOut();
    }
}

AdsBehaviourBase* AdsManager::VehicleOf(AdsBehaviourTypeEnum type) const {
    switch (type) {
        case AdsBehaviourTypeEnum::Car: return _adsCar.Get();
        case AdsBehaviourTypeEnum::Schoolmaster: return _adsSchoolMaster.Get();
        default: return nullptr;
    }
}

}  // namespace marrowfen
