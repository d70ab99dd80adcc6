// The game clock: a minute every half second once loading is done. It settles each hour, answers
// what is open, catches up the time away, and saves on pause and quit. It is made on first use and
// outlives campus changes.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"
#include "core/mono_singleton.h"
#include "world/clock/timeline.h"

namespace marrowfen {

class TimeManager : public MonoSingleton<TimeManager> {
public:
    using ScheduleType = marrowfen::ScheduleType;
    using Timeline = marrowfen::Timeline;
    enum class TimeType { Hour, Minute, Second };

    // One game hour's income on the current campus.
    struct Earnings {
        // Facilities. Students pay these by the use, so they are no part of the total.
        float sheshi = 0;
        // Dormitories.
        float sushe = 0;
        float fund = 0;

        float Total() const { return sushe + fund; }
    };

    // The current campus's timetable is read; the first offline check has ended.
    static bool& IsInit();
    static bool& IsCheckedOffline();

    int GetCurrentHour() const { return _hour; }
    int GetCurrentMinute() const { return _minute; }
    void SetHourAndMinute(int hour, int minute);
    void DebugAddHour(int hours);
    static float GetRealTimeByGameHour(float hours);

    // At every campus start.
    void StartCheckOffline();
    // Stores the view and the moment of leaving, unless the player has left already, and saves.
    void SaveTimeData();
    // Before a campus change.
    void ResetManager();
    // The time since the save's moment. Under five minutes counts as none, but for double income.
    static int GetOfflineTimeToInt(TimeType type, bool doubleIncomeUse);

    Earnings GetSumEarn() const;
    // What the hour pays or, below 0, charges: less the wages, with the campus's card.
    float GetNetEarn() const;
    // Of every unlocked campus, without the cards on the dormitories.
    static float GetSumEarnAllMap();
    // Opens and shuts the rooms' doors.
    void CheckDoor() const;

    bool IsOpenedSchedule(ScheduleType type, int delay) const;
    bool IsBusinessSchedule(ScheduleType type) const;
    // RoomID{} stands for the building's first room.
    bool IsBusinessSchedule(BuildingID buildingID, RoomID roomId = {}) const;
    bool IsBusiness(Timeline timeline) const { return timeline.Holds(_hour); }
    // Which of its timetable's business periods a room is in now; none when it is closed.
    std::optional<int> IsBusiness(RoomType roomType) const;
    std::optional<int> IsBusiness(RoomID roomID) const;

    std::map<ScheduleType, Timeline> OpenTimeDic;
    std::map<ScheduleType, std::vector<Timeline>> BusinessTimeDic;
    // The seconds left of the lack-money advert's cool-down.
    float LackMoneyTimer = 0;
    // The length of the last absence, until its profit is collected.
    int UnpaidSeconds = 0;

private:
    void Init() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveTimeData(); }

    void ParseSchedules();
    void SetHour(int hour);
    void ChangeHour();
    void CheckEarn();
    void OfferNightSkip() const;
    void SwitchMusic() const;
    Routine CheckOffline();
    bool IsCaughtUp() const;
    void MarkPresence() const;
    static void ResetDoubleIncomeTime();

    // Real seconds gathered towards the next minute.
    float _timer = 0;
    int _hour = 0;
    int _minute = 0;
    float preEarn = 0;
    // False between a pause that counts as time away and the return from it.
    bool _isAddHour = true;
    MapID _curMapID = MapID::Default;
};

}  // namespace marrowfen
