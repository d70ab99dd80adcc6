/*
 * Adds doubled-income time for each watched advert, counts it down by the second, and pays
 * diamonds for every third advert of a day. GameDataManager holds the remaining seconds; curTime
 * is the copy that SetTime shows in the bar, the text and a broadcast. OnEarnChanged goes out on a
 * reset, after an advert and when the time runs out, but not at each second. The day's count
 * belongs to the current campus and is renewed by AdvertsToday.
 */
#include "progression/offers/double_income.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/time_util.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "presentation/effect_manager.h"
#include "progression/offers/ad_locations.h"

namespace marrowfen {
namespace {

// The adverts that count on a day and campus; how many of them earn how many diamonds.
constexpr int OneDayTotalTimes = 9;
constexpr int RewardNeedTimes = 3;
constexpr int RewardDomainCount = 50;
constexpr int kSecondsInMinute = 60;
constexpr int kSecondsInHour = 3600;

// The current campus's count, which a new server day starts afresh.
int& AdvertsToday() {
    MapData& campus = GameDataManager::instance().GetMapData();
    // Without the server's time the day is unknown, and the old count goes on.
    if (TimeUtil::HasServerTime() && !TimeUtil::IsServerDay(campus.doubleIncomeDate)) {
        campus.doubleIncomeDate = TimeUtil::ServerDayMarker();
        campus.doubleIncomeAdTimes = 0;
    }
    // A reference, so that the increment in OnWatched changes the campus's own count.
    return campus.doubleIncomeAdTimes;
}

std::string InMinutes(std::string_view key, int seconds) {
    // The pattern comes from the text table, so it is known only at run time; fmt::runtime tells
    // fmt not to expect a constant.
    return fmt::format(fmt::runtime(TextManager::GetString(key)),
                       TimeUtil::TimeFormatToMin(seconds));
}

}  // namespace

void DoubleIncome::Describe(Fields<DoubleIncome>& fields) {
    fields.Inherit<AdvertPopup>()
        .Field("durationTimeText", &DoubleIncome::durationTimeText)
        .Field("leftTimeText", &DoubleIncome::leftTimeText)
        .Field("maxAddTimeText", &DoubleIncome::maxAddTimeText)
        .Field("leftTimeBar", &DoubleIncome::leftTimeBar)
        .Field("adTimesProgress", &DoubleIncome::adTimesProgress)
        .Field("domainText", &DoubleIncome::domainText)
        .Field("desText", &DoubleIncome::desText)
        .Field("countText", &DoubleIncome::countText)
        .Field("remainingText", &DoubleIncome::remainingText);
}
MARROWFEN_COMPONENT(DoubleIncome);

std::string DoubleIncome::TimeFormat(int seconds) {
    // No time left gives an empty string, and SetTime broadcasts it like any other.
    if (seconds <= 0) {
        return {};
    }
    if (seconds < kSecondsInMinute) {
        return fmt::format("{}<Size=16>秒</Size>", seconds);
    }
    // 125 seconds give 02 and 05, from 125 / 60 and 125 % 60.
    if (seconds < kSecondsInHour) {
        return fmt::format("{:02}<Size=16>分</Size>{:02}<Size=16>秒</Size>",
                           seconds / kSecondsInMinute, seconds % kSecondsInMinute);
    }
    // From an hour up the seconds are dropped: 3725 gives 01 hour, and 3725 % 3600 = 125, which
    // over 60 makes 02 minutes.
    return fmt::format("{:02}<Size=16>小时</Size>{:02}<Size=16>分</Size>", seconds / kSecondsInHour,
                       seconds % kSecondsInHour / kSecondsInMinute);
}

void DoubleIncome::OnCreate() {
    AdvertPopup::OnCreate();
    AutoRelease(EventManager::OnResetUI().Subscribe(this, &DoubleIncome::ResetUI));
    durationTimeText->SetText(InMinutes("text_22", Config::REWARD_DOUBLE_INCOME_TIME));
    maxAddTimeText->SetText(InMinutes("text_21", Config::MAX_DOUBLE_INCOME_TIME));
    desText->SetText(
        fmt::format("累计观看<color=#4C51EA>{0}次</color>获得额外钻石", RewardNeedTimes));
    domainText->SetText(std::to_string(RewardDomainCount));
}

void DoubleIncome::ResetUI() {
    Log::Info("doubleIncome 执行reset");
    Init();
}

void DoubleIncome::Init() {
    SetTime(GameDataManager::instance().GetDoubleIncomeTime());
    Log::Info("双倍收益  剩余时间{0}", curTime);
    EventManager::OnEarnChanged().BroadCastEvent();
}

void DoubleIncome::OnFrame() {
    if (curTime <= 0) {
        return;
    }
    // Frame times add up until they reach a second, and only then is one taken off: at 0.25 a
    // frame, the fourth frame does it.
    dt += Time::Delta();
    if (dt < 1) {
        return;
    }
    dt = 0;
    SetTime(GameDataManager::instance().ReduceDoubleIncomeTime(1));
    // Only the tick that reaches 0 announces the end. From then on the check at the top returns
    // first, so it is not repeated.
    if (curTime <= 0) {
        EventManager::OnEarnChanged().BroadCastEvent();
    }
}

void DoubleIncome::SetTime(int seconds) {
    curTime = std::max(seconds, 0);
    leftTimeBar->SetValue(static_cast<float>(curTime) / Config::MAX_DOUBLE_INCOME_TIME);
    leftTimeText->SetText(curTime > 0 ? TimeUtil::TimeFormatToMinSeconds(curTime, true) : "0");
    EventManager::OnShowDoubleIncomeTime().BroadCastEvent(TimeFormat(curTime));
}

void DoubleIncome::ShowBottomUI() {
    const int watched = AdvertsToday();
    // After 4 adverts this is 4 % 3 = 1: the text shows 1/3, the bar stands at a third, and 5
    // adverts remain. After the third, sixth and ninth it is back at 0.
    const int inGroup = watched % RewardNeedTimes;
    remainingText->SetText(
        fmt::format("当日剩余观看次数：{0}", std::max(OneDayTotalTimes - watched, 0)));
    countText->SetText(fmt::format("{0}/{1}", inGroup, RewardNeedTimes));
    // Without the cast the whole-number division would give 0 for 1/3 and 2/3 alike.
    adTimesProgress->SetValue(static_cast<float>(inGroup) / RewardNeedTimes);
    // This can also turn the button off, which EnableAdvertButton does not. At 9 adverts it goes
    // off, and MayWatch keeps a loading notice from turning it on again.
    adBtn->SetInteractable(watched < OneDayTotalTimes);
}

bool DoubleIncome::MayWatch() const {
    return GameDataManager::instance().GetMapData().doubleIncomeAdTimes < OneDayTotalTimes;
}

AdPlacement DoubleIncome::Placement() const {
    return AdLocations::kDoubleIncome;
}

void DoubleIncome::OnWatched() {
    GameDataManager& data = GameDataManager::instance();
    // The reward is added to the time left, up to the cap: 100 seconds below it, a longer reward
    // adds just those 100. SetTime then shows the value that the data manager returns.
    SetTime(data.SetDoubleIncomeTime(
        std::min(data.GetDoubleIncomeTime() + Config::REWARD_DOUBLE_INCOME_TIME,
                 Config::MAX_DOUBLE_INCOME_TIME)));
    EventManager::OnEarnChanged().BroadCastEvent();
    // Counts this advert before the test, so going from 2 to 3 pays, as do 6 and 9: three times
    // 50, or 150 diamonds, for a full day. AdvertsToday renews the day first, so an advert that
    // ends on a new server day is that day's number 1.
    if (++AdvertsToday() % RewardNeedTimes == 0) {
        EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::UIDiamond);
        data.AddDiamond(RewardDomainCount);
    }
    // Last, so that the texts, the bar and the button show the new count.
    ShowBottomUI();
}

}  // namespace marrowfen
