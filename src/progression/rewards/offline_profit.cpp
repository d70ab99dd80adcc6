/*
 * Turns the unpaid seconds kept by TimeManager into one payment of money. UpdateDomain reads those
 * seconds and asks for the income, getData stores and shows the answer, and Close empties the
 * stored amount and pays it from the callback of the coin effect. A watched advert takes the same
 * way out, with the amount doubled first.
 */
#include "progression/rewards/offline_profit.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/card_factors.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text.h"
#include "presentation/effect_manager.h"
#include "progression/flying_reward.h"
#include "progression/offers/ad_locations.h"
#include "progression/rewards/seven_day_login.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

constexpr int kSecondsInDay = 24 * 60 * 60;

// TimeFormat alone would drop the days.
std::string AbsenceText(int seconds) {
    // Whole days only, rounded down: 90000 seconds give 1 day and 172799 still give 1, while 86399
    // go to TimeFormat.
    return seconds < kSecondsInDay ? TimeUtil::TimeFormat(seconds)
                                   : fmt::format("{}天", seconds / kSecondsInDay);
}

}  // namespace

void OfflineProfit::Describe(Fields<OfflineProfit>& fields) {
    fields.Inherit<AdvertPopup>()
        .Field("offlineTip", &OfflineProfit::offlineTip)
        .Field("offlineTipText", &OfflineProfit::offlineTipText)
        .Field("offlineProfitText", &OfflineProfit::offlineProfitText)
        .Field("doubleEarnText", &OfflineProfit::doubleEarnText)
        .Field("maxTimeTipText", &OfflineProfit::maxTimeTipText);
}
MARROWFEN_COMPONENT(OfflineProfit);

void OfflineProfit::OnCreate() {
    AdvertPopup::OnCreate();
    offlineTipText->SetText(TextManager::GetString("text_28"));
    maxTimeTipText->SetText(TextManager::GetString("text_29"));
    Config::isFirstLogin() = true;
    AutoRelease(EventManager::OnPopUI().Subscribe(this, &OfflineProfit::OnPopUI));
}

// The player may leave again while it is open, and an open pop-up is not shown anew.
void OfflineProfit::OnPopUI(const std::string& /*name*/) {
    // Every pop-up's broadcast arrives here. An unchanged number of seconds means the absence is
    // already on show, so it is neither requested nor reported as shown again.
    if (GetPopup().IsOpen() && _shownSeconds != TimeManager::GetInstance().UnpaidSeconds) {
        UpdateDomain();
    }
}

void OfflineProfit::UpdateDomain() {
    const int away = _shownSeconds = TimeManager::GetInstance().UnpaidSeconds;
    const int cap = Config::MAX_OFFLINETIME + CardSystem::GetAddOffLineTime();
    // The tip tells the whole absence, but only the time up to the cap is paid. With a cap of
    // 7200, 10000 seconds away show as 10000 and earn for 7200. Exactly 7200 still gets the plain
    // tip.
    const std::string tip = TextManager::GetString(away > cap ? "text_26" : "text_27");
    offlineTip->SetText(fmt::format(fmt::runtime(tip), AbsenceText(away)));
    const float income = away > 0 ? GameDataManager::GetOfflineIncome(std::min(away, cap)) : 0;
    NetworkManager::GetInstance().PostGetGameData(Placement().loc, income, this);
    Placement().SendButtonShow();
}

void OfflineProfit::getData(float value) {
    _offlineIncome = value;
    offlineProfitText->SetText("+" + OneDecimal(value));
    doubleEarnText->SetText("+" + OneDecimal(value * 2));
}

void OfflineProfit::Close() {
    // Clearing the seconds here, and taking the income out of its field below, keeps a second
    // Close from paying the same absence again.
    TimeManager::GetInstance().UnpaidSeconds = 0;
    // Only a real arrival offers the login: were it offered by a quit that settles the coins, the
    // day would be used up unseen.
    const Payment pay = OweMoney(std::exchange(_offlineIncome, 0));
    EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::UIMoney, Vec3(0),
                                              Vec3(0), Vec3(0), [pay] {
                                                  pay();
                                                  ShowSevenDayLogin();
                                              });
    PlayRewardSound(doubleEarnText->GetNode());
    AdvertPopup::Close();
}

AdPlacement OfflineProfit::Placement() const {
    return AdLocations::kOfflineProfit;
}

void OfflineProfit::OnWatched() {
    // Must come before Close, which pays whatever the field holds: 120.5 becomes 241, the amount
    // already shown in doubleEarnText.
    _offlineIncome *= 2;
    Close();
}

}  // namespace marrowfen
