/*
 * Settles the reward when the pop-up opens, and after a watched advert pays it and moves the clock
 * on to early morning. OnShow works out the amount and sends it through the network manager. The
 * answer, good or bad, lands in getData, which sets both the label and _income, so the player is
 * paid what was shown. Watched, not watched or tapped in a tutorial, it ends in Close.
 */
#include "progression/offers/night_to_day.h"

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "core/tutorial_link.h"
#include "data/card_factors.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/button.h"
#include "progression/flying_reward.h"
#include "progression/offers/ad_locations.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

constexpr int kWakingHour = 5;
constexpr int kWakingMinute = 30;

}  // namespace

void NightToDay::Describe(Fields<NightToDay>& fields) {
    fields.Inherit<AdvertPopup>().Field("money", &NightToDay::money);
}
MARROWFEN_COMPONENT(NightToDay);

void NightToDay::OnShow() {
    const float reward = static_cast<float>(GameDataManager::instance().GetAdIncome(false)) *
                         CardSystem::GetInCome(CardSystem::CardInComeType::AD,
                                               ToInt(AdsBehaviourTypeEnum::DayToNight));
    NetworkManager::GetInstance().Start(NetworkManager::GetGameData(Placement().loc, reward, this));
}

void NightToDay::getData(float value) {
    _income = value;
    money->SetText("+" + OneDecimal(value));
}

void NightToDay::WatchAd() {
    // During the tutorial the button only closes the pop-up: no advert runs and no money is paid.
    if (Tutorial().IsRunning()) {
        Close();
    } else {
        AdvertPopup::WatchAd();
    }
}

void NightToDay::Close() {
    EventManager::OnNightToDay().BroadCastEvent(false);
    AdvertPopup::Close();
}

AdPlacement NightToDay::Placement() const {
    return AdLocations::kNightSkip;
}

void NightToDay::OnWatched() {
    // The clock runs on behind the pop-up and the advert; a morning that has begun is not undone.
    TimeManager& clock = TimeManager::GetInstance();
    // Pairs compare the hour first, then the minute: 4:50 moves on to 5:30, while 5:45 and 6:10
    // stay.
    if (std::pair(clock.GetCurrentHour(), clock.GetCurrentMinute()) <
        std::pair(kWakingHour, kWakingMinute)) {
        clock.SetHourAndMinute(kWakingHour, kWakingMinute);
    }
    PlayRewardSound(adBtn->GetNode());
    FlyMoney(_income);
    Close();
}

}  // namespace marrowfen
