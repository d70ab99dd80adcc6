/*
 * Counts the seconds towards the next free box and announces the wait as a text when it changes.
 * SaveTimeSinceStart gathers frame time, raises the saved count by a second at a time, and lets
 * SetBoxFreeTime broadcast the new text. FreeBoxCanGet stops the clock when a box is ready or the
 * day's are used up; TakeFreeBox or a new day starts it again.
 */
#include "progression/cards/free_box.h"

#include "core/events/event_manager.h"
#include "core/time_util.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/frame_time.h"
#include "world/world_links.h"

namespace marrowfen::CardSystem {
namespace {

struct Timer {
    bool _beginTimer = false;
    // The part of a second that the save's count does not hold yet.
    float _realTimer = 0;
    // Neither the ready text nor the empty one, so the first of either is announced.
    std::string announced = "0";
};

class TimerLink final : public CardTimerLink {
    // The qualifier reaches the free function; without it the method would call itself.
    void SaveTimeSinceStart() override { CardSystem::SaveTimeSinceStart(); }
};

CardBoxData& Record() {
    return GameDataManager::instance().GetData().CardBoxSaveDic.at(kFreeBoxId);
}

const std::vector<int>& Waits() {
    return GameConfigManager::instance().CardBoxConfigDic().at(kFreeBoxId).time;
}

bool IsAnyLeftToday() {
    // curTimerIndex counts the boxes taken, and the list has a wait for each: after three of three
    // none is left.
    return Record().curTimerIndex < std::ssize(Waits());
}

}  // namespace

std::unique_ptr<CardTimerLink> MakeTimerLink() {
    return std::make_unique<TimerLink>();
}

void StartTimer() {
    Shared<Timer>()._beginTimer = true;
}

void StopTimer() {
    Shared<Timer>()._beginTimer = false;
}

void SaveTimeSinceStart() {
    auto& timer = Shared<Timer>();
    if (!timer._beginTimer) {
        return;
    }
    timer._realTimer += Time::Delta();
    if (timer._realTimer > 1) {
        // Keeps the remainder: 0.99 and a frame of 0.02 leave 0.01 towards the next second.
        timer._realTimer -= 1;
        ++Record().curTimer;
        SetBoxFreeTime();
    }
}

std::string FreeBoxCanGet(bool isInit) {
    // With none left the wait is 0, which skips the countdown and leads to the empty text.
    const int wait = IsAnyLeftToday() ? Waits().at(Record().curTimerIndex) : 0;
    if (Record().curTimer < wait) {
        return FormatTime(wait - Record().curTimer);
    }
    if (!isInit) {
        StopTimer();
    }
    return IsAnyLeftToday() ? kFreeBoxReady : "";
}

void SetBoxFreeTime() {
    const std::string text = FreeBoxCanGet(false);
    // Stored before the broadcast, so a listener that asks BoxFreeTime gets the new text.
    if (std::exchange(Shared<Timer>().announced, text) != text) {
        EventManager::OnCardRedPointShow().BroadCastEvent(text);
    }
}

const std::string& BoxFreeTime() {
    return Shared<Timer>().announced;
}

std::string FormatTime(int seconds) {
    const int hours = seconds / 3600 % 24;
    const std::string rest = TimeUtil::TimeFormatToMinSeconds(seconds % 3600, false);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

bool TakeFreeBox() {
    if (FreeBoxCanGet(true) != kFreeBoxReady) {
        return false;
    }
    ++Record().curTimerIndex;
    Record().curTimer = 0;
    // The timer stopped when the box became ready. If this was the day's last, SetBoxFreeTime
    // below stops it again.
    StartTimer();
    GameDataManager::instance().SaveGame();
    SetBoxFreeTime();
    return true;
}

void RefreshBoxGetCounts() {
    SaveData& save = GameDataManager::instance().GetData();
    if (save.lastOpenCardDate.empty()) {
        save.lastOpenCardDate = TimeUtil::ServerDayMarker();
        Log::Info("第一次打开卡牌  lastOpenCardDate 为空");
        return;
    }
    Log::Info("------------卡牌存档日期------------- {}", save.lastOpenCardDate);
    if (!TimeUtil::HasServerTime() || TimeUtil::IsServerDay(save.lastOpenCardDate)) {
        return;
    }
    Log::Info("第二天刷新");
    for (int id = 1; id <= SaveData::kCardBoxCount; ++id) {
        CardBoxData& box = save.CardBoxSaveDic.at(id);
        // curAdCount is carried over; the other fields go back to their defaults.
        box = {.curAdCount = box.curAdCount};
    }
    // Marks the day as done, so a later call on the same day resets nothing.
    save.lastOpenCardDate = TimeUtil::ServerDayMarker();
    GameDataManager::instance().SaveGame();
    // A slow server's answer finds the timer stopped by yesterday's counts.
    StartTimer();
}

}  // namespace marrowfen::CardSystem
