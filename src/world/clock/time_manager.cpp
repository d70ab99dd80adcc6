// The running clock, the hour's settlement, and leaving and coming back. What is open when is in
// time_manager_schedules.cpp.
#include "world/clock/time_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/constants/config.h"
#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/number_text.h"
#include "core/tutorial_link.h"
#include "data/card_factors.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "presentation/audio_manager.h"
#include "services/analytics.h"
#include "services/network/network_manager.h"
#include "world/camera/stored_view.h"
#include "world/clock/offline_time.h"
#include "world/game_manager.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

constexpr int kMinutesInHour = 60;
// Used for absences: the shortest one counted, 300 seconds, moves the hour on by 10.
constexpr int kSecondsInGameHour = 30;
constexpr int kShortestAbsenceSeconds = 300;
constexpr int kNewPlayerStep = 1;
constexpr int kNewPlayerHour = 9;
// The night can be skipped from half past each hour before this one, until this hour is over.
constexpr int kNightSkipEndHour = 5;
constexpr int kNightSkipMinute = 30;
// The music changes over the last ten minutes of these hours.
constexpr int kDawnHour = 6;
constexpr int kNoonHour = 12;
constexpr int kDuskHour = 18;
constexpr int kMusicChangeMinute = 50;
constexpr float kFundPerStar = 0.1F;
// A student eats, or sees the doctor, about this often for each use of another facility.
constexpr float kBusyFacilityUses = 3;

struct OfflineCheck {
    bool isDone = false;
};

// Each star adds a tenth of the base: 5 stars give 1.5 times the fund. It grows with the number of
// students, so an empty campus gets none.
float FundOf(const MapData& campus) {
    const float stars = GameDataManager::instance().GetStarByMap(campus.id);
    return CardSystem::GetInCome(CardSystem::CardInComeType::Fund) * Config::FUND *
           (1 + kFundPerStar * stars) * static_cast<float>(campus.students.size());
}

void AgeStudents() {
    // A copy: a student may leave the list over it.
    for (const Ref<RoleBase>& student :
         GameManager::Roles(GameManager::GetInstance().RolesOf(RoleID::XueSheng))) {
        Guarded("a student's hour", [&student] { student->OnHourChanged(); });
    }
}

}  // namespace

MARROWFEN_COMPONENT(TimeManager);

// A reference, so that callers can set the flag too, as ResetManager does.
bool& TimeManager::IsInit() {
    return Global::Ready().timeManager;
}

bool& TimeManager::IsCheckedOffline() {
    return Shared<OfflineCheck>().isDone;
}

float TimeManager::GetRealTimeByGameHour(float hours) {
    return hours * kMinutesInHour * Config::REALSECOND_GAMEMINUTE;
}

void TimeManager::Init() {
    ParseSchedules();
}

void TimeManager::OnFrame() {
    if (!Global::IsLoadDone()) {
        return;
    }
    LackMoneyTimer = LackMoneyTimer > 0 ? LackMoneyTimer - Time::Delta() : 0;
    _timer += Time::Delta();
    if (_timer >= Config::REALSECOND_GAMEMINUTE) {
        // The excess is kept for the next minute. A frame adds one minute at most, so a long one
        // is caught up over the frames after it.
        _timer -= Config::REALSECOND_GAMEMINUTE;
        ++_minute;
    }
    if (_minute >= kMinutesInHour) {
        ChangeHour();
    }
    OfferNightSkip();
    SwitchMusic();
    CardTimer().SaveTimeSinceStart();
}

void TimeManager::SetHour(int hour) {
    _hour = hour;
    // Kept for each campus, as the hour that CheckOffline counts on from.
    GameDataManager::instance().SetOfflineHour(Global::curMapID(), hour);
}

void TimeManager::SetHourAndMinute(int hour, int minute) {
    SetHour(hour);
    _minute = minute;
}

void TimeManager::ChangeHour() {
    SetHourAndMinute((_hour + 1) % Timeline::kHoursInDay, 0);
    // Marked before the save, so that the new hour and its moment are stored together.
    MarkPresence();
    GameDataManager::instance().SaveGame();
    if (GameManager::GetInstance().RoleDic.contains(RoleID::XueSheng)) {
        AgeStudents();
        EventManager::OnShowPropertyRedPoint().BroadCastEvent();
    }
    EventManager::OnCheckBusiness().BroadCastEvent();
    CheckEarn();
    CheckDoor();
    Log::Debug("当前时间 hour:{0}", _hour);
}

// Past 23 it lands on 0 whatever the excess: 22 and 5 more gives 0, not 3. However many hours are
// added, the students age once and the money is settled once.
void TimeManager::DebugAddHour(int hours) {
    SetHourAndMinute(_hour + hours < Timeline::kHoursInDay ? _hour + hours : 0, 0);
    AgeStudents();
    CheckEarn();
    CheckDoor();
}

void TimeManager::CheckEarn() {
    GameDataManager& data = GameDataManager::instance();
    const float earn = GetSumEarn().Total();
    const float cost = data.GetSumCost();
    const float net = GetNetEarn();
    if (net > 0) {
        data.AddMoney(net);
    } else {
        if (data.GetMoney() < -net) {
            EventManager::OnJieGuCostHighest().BroadCastEvent();
        }
        // The cost is booked even when the money does not cover it; the event before it only tells
        // of the shortage.
        data.CostMoney(-net);
    }
    if (std::abs(preEarn - net) > 0.01F) {
        preEarn = net;
        EventManager::OnEarnChanged().BroadCastEvent();
    }
    // These two show the sums before the campus's card factor: 500 earned, 200 spent and a factor
    // of 1.2 show 500 and -200, while 360 is added.
    EventManager::OnShowEarnUI().BroadCastEvent(earn, "text_1");
    EventManager::OnShowEarnUI().BroadCastEvent(-cost, "text_2");
}

TimeManager::Earnings TimeManager::GetSumEarn() const {
    const MapData& campus = GameDataManager::instance().GetMapData();
    Earnings earnings{.fund = FundOf(campus)};
    for (const BuildingData& building : campus.buildings) {
        if (!building.IsBuilt() || building.rooms.empty()) {
            continue;
        }
        const float earn = GameDataManager::GetBuildEarnMulCardCoefficient(building);
        if (building.id == BuildingID::Dormitory) {
            earnings.sushe += earn;
        } else if (IsBusinessSchedule(building.id)) {
            const bool isBusy =
                building.id == BuildingID::Canteen || building.id == BuildingID::Clinic;
            earnings.sheshi += isBusy ? earn * kBusyFacilityUses : earn;
        }
    }
    if (campus.doubleIncomeTime > 0) {
        // The values go in by position, so their order must follow the fields of Earnings. Only
        // income is doubled, as the cost comes off later: 100 earned and 80 spent give 120 instead
        // of 20.
        return {earnings.sheshi * 2, earnings.sushe * 2, earnings.fund * 2};
    }
    return earnings;
}

float TimeManager::GetNetEarn() const {
    const float net = GetSumEarn().Total() - GameDataManager::instance().GetSumCost();
    // The factor works on a loss as well, so one above 1 makes it larger.
    return net * CardSystem::GetInCome(CardSystem::CardInComeType::Map, ToInt(Global::curMapID()));
}

// Takes in just the dormitories and the fund of the unlocked campuses, without facilities or
// costs. Double time left on one of them doubles the whole sum: 100 and 50 make 300.
float TimeManager::GetSumEarnAllMap() {
    float total = 0;
    int64_t doubleIncomeTime = 0;
    for (const MapData& campus : GameDataManager::instance().GetData().maps) {
        if (campus.isUnLocked == 0) {
            continue;
        }
        float dormitories = 0;
        for (const BuildingData& building : campus.buildings) {
            if (building.IsBuilt() && building.id == BuildingID::Dormitory) {
                dormitories += GameDataManager::GetBuildEarn(building);
            }
        }
        total += dormitories + FundOf(campus);
        doubleIncomeTime += campus.doubleIncomeTime;
    }
    return doubleIncomeTime > 0 ? total * 2 : total;
}

void TimeManager::OfferNightSkip() const {
    // The condition holds for the whole minute, so the event goes out on each of its frames, and
    // likewise the withdrawal below from 6 o'clock on. Listeners have to bear repeats.
    if (_hour >= 0 && _hour < kNightSkipEndHour && _minute == kNightSkipMinute) {
        EventManager::OnNightToDay().BroadCastEvent(true);
    } else if (_hour > kNightSkipEndHour) {
        EventManager::OnNightToDay().BroadCastEvent(false);
    }
}

void TimeManager::SwitchMusic() const {
    // From here to the end of the hour the music is asked for on each frame, not once.
    if (_minute < kMusicChangeMinute) {
        return;
    }
    if (_hour == kDawnHour) {
        AudioManager::GetInstance().PlayMusic(MusicName::BaiTian1, true);
    } else if (_hour == kNoonHour) {
        AudioManager::GetInstance().PlayMusic(MusicName::BaiTian2, true);
    } else if (_hour == kDuskHour) {
        AudioManager::GetInstance().PlayMusic(MusicName::HeiYe, true);
    }
}

void TimeManager::StartCheckOffline() {
    // The schedules are parsed again when the campus is another one, or after ResetManager has
    // cleared the flag.
    if (_curMapID != Global::curMapID() || !IsInit()) {
        ParseSchedules();
    }
    Start(CheckOffline());
}

Routine TimeManager::CheckOffline() {
    // Until the tutorial is ready nothing is counted. On a first check MarkPresence is held off
    // meanwhile, so the stored moment survives the wait.
    while (!Tutorial().IsStart()) {
        co_await Seconds(0.5F);
    }
    GameDataManager& data = GameDataManager::instance();
    const int away = GetOfflineTimeToInt(TimeType::Second, false);
    const int64_t hourLeft = data.GetOfflineHour(Global::curMapID());
    // Left at 22 and away for 600 seconds: 20 hours on makes 42, so the clock shows 18. An absence
    // under five minutes comes as 0 and leaves the hour as it was.
    SetHour(static_cast<int>((hourLeft + away / kSecondsInGameHour) % Timeline::kHoursInDay));
    Log::Info("{0} + 离线时间为:{1}", _hour, away);
    if (data.GetGuideStepId() == kNewPlayerStep) {
        SetHour(kNewPlayerHour);
    }
    if (away != 0 && !Tutorial().IsRunning()) {
        // Added to what earlier absences left unpaid, as a double so that the sum cannot overflow
        // an int. An absence that ends during the tutorial is not added.
        UnpaidSeconds = RoundToInt(static_cast<double>(UnpaidSeconds) + away);
        EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_OfflineProfit);
    }
    // Has to be set before MarkPresence below, which does nothing without it.
    IsCheckedOffline() = true;
    CheckDoor();
    const bool isNight = _hour <= kDawnHour || _hour > kDuskHour;
    AudioManager::GetInstance().PlayMusic(isNight ? MusicName::HeiYe : MusicName::BaiTian1, false);
    // Reads the stored moment, so it must run before MarkPresence replaces that with the present
    // one.
    ResetDoubleIncomeTime();
    MarkPresence();
    EventManager::OnCheckBusiness().BroadCastEvent();
}

// False while an absence runs or is still to be counted: loading, paused, or changing campus.
bool TimeManager::IsCaughtUp() const {
    // _isAddHour is false from a pause until the return from it, so the moment stored at the pause
    // stays in place.
    return IsInit() && IsCheckedOffline() && _isAddHour;
}

// The save's moment keeps up with its hour. After a kill, the next start would otherwise count the
// last absence again, and all the play since as more of it.
void TimeManager::MarkPresence() const {
    if (IsCaughtUp()) {
        GameDataManager::instance().SetOfflineTime(OfflineTime::Now());
    }
}

void TimeManager::ResetDoubleIncomeTime() {
    // Asks for the plain seconds, so that even an absence too short to be paid uses up double
    // time.
    GameDataManager::instance().ReduceDoubleIncomeTime(GetOfflineTimeToInt(TimeType::Second, true));
}

// With doubleIncomeUse the type and the five-minute minimum are both ignored. Otherwise 299
// seconds count as 0, and larger units are cut down: 7300 seconds are 121 minutes or 2 hours.
int TimeManager::GetOfflineTimeToInt(TimeType type, bool doubleIncomeUse) {
    const auto span = OfflineTime::SecondsSince(GameDataManager::instance().GetOfflineTime());
    if (!span) {
        Log::Info("第一次登陆，没有保存离线时间");
        return 0;
    }
    // A clock set back is no time away, least of all a negative one.
    const auto seconds =
        static_cast<int>(std::clamp<double>(*span, 0, std::numeric_limits<int>::max()));
    if (doubleIncomeUse) {
        return seconds;
    }
    if (seconds < kShortestAbsenceSeconds) {
        Log::Info("离线时间少于5分钟，离线了{0}秒", seconds);
        return 0;
    }
    if (type == TimeType::Second) {
        return seconds;
    }
    const int minutes = seconds / 60;
    return type == TimeType::Hour ? minutes / kMinutesInHour : minutes;
}

void TimeManager::SaveTimeData() {
    // Before the absence is counted, the stored view and moment are left alone, but the save below
    // is still written.
    if (IsCaughtUp()) {
        StoredView::StoreMainCamera();
    }
    MarkPresence();
    GameDataManager::instance().SettleAndSave();
}

void TimeManager::ResetManager() {
    // Comes before the flag is cleared, because IsCaughtUp needs it; the other way round, neither
    // the view nor the moment would be stored.
    SaveTimeData();
    IsInit() = false;
}

void TimeManager::OnPause(bool paused) {
    if (paused && IsCheckedOffline()) {
        SaveTimeData();
        // Cleared after the save, which would otherwise skip the moment. A second pause before the
        // return saves again but keeps the first one's moment.
        _isAddHour = false;
        NetworkManager::GetInstance().PostGame(false, true);
        // Taken and set to 0 in one step, so that the next logout reports only the time after this
        // one.
        const int online = std::exchange(Config::onlineTime(), 0);
        Log::Info("在线时长={}", online);
        // A return without a pause before it finds _isAddHour already true and counts nothing.
        SendAnalytics(Config::Event::velmora_game_logout, {{"onlinetime", online}});
    } else if (!std::exchange(_isAddHour, true) && IsInit()) {
        // During a campus change, the next campus's own check counts the absence.
        Start(CheckOffline());
    }
}

}  // namespace marrowfen
