/*
 * Tests the game's clock and what hangs on it: timetables, the midnight settlement, time away,
 * doors, music and the paying of owed money. Timeline is tested alone, the rest on an open campus
 * whose hour is set by hand. Play time passes by running frames, and time away by moving the wall
 * clock, so a test can change one without the other. Tests of what was saved restart or reopen and
 * then read the data again.
 */
#include <functional>
#include <limits>

#include "core/events/event_manager.h"
#include "data/owed_rewards.h"
#include "engine/animation/animator.h"
#include "presentation/audio_manager.h"
#include "world/campus_test.h"

namespace marrowfen {
namespace {

using ClockTest = CampusTest;

// The start hour is held and the end hour is not, so equal hours hold nothing. The delay moves the
// whole span: "8~20" with -1 is 7 to 19 and holds 7, with 1 it is 9 to 21 and holds 20. A full day
// still holds every hour when moved.
TEST(TimelineTest, HoldsItsHoursOverMidnightAndWhenShifted) {
    struct Case {
        const char* text;
        int hour;
        int delay;
        bool holds;
    };
    for (const Case& c : std::vector<Case>{{"22~6", 23, 0, true},
                                           {"22~6", 3, 0, true},
                                           {"22~6", 6, 0, false},
                                           {"8~20", 7, -1, true},
                                           {"8~20", 20, 1, true},
                                           {"8~20", 20, 0, false},
                                           {"0~24", 0, 1, true},
                                           {"5~5", 5, 0, false}}) {
        EXPECT_EQ(Timeline::Parse(c.text).Holds(c.hour, c.delay), c.holds) << c.text << c.hour;
    }
    EXPECT_THROW(Timeline::Parse("8-20"), Failure);
}

TEST_F(ClockTest, MidnightSavesAndSettlesTheHour) {
    Data().UpdateStudentData(FirstOf(ItemID::Chuang).points[0].uid, std::vector<float>(5, 140), 0);
    Clock().SetHourAndMinute(23, 0);
    const float before = Data().GetMoney();
    const float dormitory =
        GameDataManager::GetBuildEarn(Data().GetBuildingData(BuildingID::Dormitory, 0));
    // Grows by a tenth for each star: 5 at none, 6 at two.
    const float fund = 5 * (1 + 0.1F * Data().GetStarByMap(MapID::QingBei));
    // A game hour takes 30 seconds of play, so 29.9 stops just short of midnight and 0.2 more
    // crosses it.
    RunSeconds(29.9F);
    EXPECT_EQ(Data().GetMoney(), before);
    RunSeconds(0.2F);
    EXPECT_FLOAT_EQ(Data().GetMoney(), before + dormitory + fund - Data().GetSumCost());

    // There is no quit before this restart, so the hour 0 read back has to come from the save made
    // at midnight.
    Restart();
    EXPECT_EQ(Data().GetMapData().offLineHour, 0);
}

TEST_F(ClockTest, TimeAwayMovesTheHourAndSpendsDoubleIncomeButNeverAddsAny) {
    struct Case {
        double away;
        int hour;
        int doubleIncomeLeft;
    };
    Data().SetGuideStepId(99);
    // 600 seconds are 20 game hours, which take 10 o'clock round to 6. 299 seconds use up double
    // income (1000 - 299 = 701) but leave the hour alone. A wall clock set back an hour changes
    // neither.
    for (const Case& c : std::vector<Case>{{299, 10, 701}, {600, 6, 400}, {-3600, 10, 1000}}) {
        Clock().SetHourAndMinute(10, 0);
        Data().SetDoubleIncomeTime(1000);
        Reopen(c.away);
        EXPECT_EQ(Clock().GetCurrentHour(), c.hour) << c.away;
        EXPECT_EQ(Data().GetDoubleIncomeTime(), c.doubleIncomeLeft) << c.away;
    }

    // A stored "0" reads as the longest possible absence, while text that is no time reads as
    // none.
    for (const auto& [text, seconds] :
         {std::pair("0", std::numeric_limits<int>::max()), {"yesterday", 0}}) {
        Data().SetOfflineTime(text);
        EXPECT_EQ(TimeManager::GetOfflineTimeToInt(TimeManager::TimeType::Second, false), seconds);
    }
}

TEST_F(ClockTest, AfterAKillNeitherTheLastAbsenceNorThePlaySinceCountsAsTimeAway) {
    Data().SetGuideStepId(99);
    Clock().SetHourAndMinute(10, 0);
    Data().SetDoubleIncomeTime(1000);
    Reopen(600);
    EXPECT_EQ(Clock().UnpaidSeconds, 600);
    // The rounds build on each other. The first saves and is killed at once, so the hour stays 6.
    // The second plays 30.1 seconds, which brings it to 7, while the wall clock moves an hour that
    // must not count as absence. The 400 left from 1000 - 600 must not be spent again in either.
    for (const bool hasPlayedOn : {false, true}) {
        if (hasPlayedOn) {
            wallClockMs += 3'600'000;
            RunSeconds(30.1F);
        } else {
            Data().SaveGame();
        }
        ReopenUnsaved();
        EXPECT_EQ(Clock().GetCurrentHour(), hasPlayedOn ? 7 : 6);
        EXPECT_EQ(Data().GetDoubleIncomeTime(), 400);
        EXPECT_EQ(Clock().UnpaidSeconds, 0);
    }
}

TEST_F(ClockTest, AGameClosedWhileMinimisedWasLeftWhenItWasMinimised) {
    runtime->SetPaused(true);
    // 900 seconds minimised and 100 after the quit make the 1000 expected, so the quit must not
    // replace the time of leaving noted at the pause.
    wallClockMs += 900'000;
    Reopen(100);
    EXPECT_EQ(Clock().UnpaidSeconds, 1000);
}

TEST_F(ClockTest, DoorsStandOpenAnHourEitherSideOfTheTimetableAndForWhoeverIsInside) {
    Room& room = *World().GetRoomsByType(RoomType::BaoDaoShi).at(0);
    const Timeline hours = Clock().OpenTimeDic.at(ScheduleType::BaoDao);
    const auto isOpenAt = [&room](int hour) {
        Clock().SetHourAndMinute(hour, 0);
        Clock().CheckDoor();
        return room.GetNode().At("环境/door").GetInChildren<Animator>().Parameter("Opening") > 0;
    };
    // For a timetable of 8 to 20, the door is open at 7 and at 20, and shut at 6 and at 21.
    EXPECT_TRUE(isOpenAt(hours.startTime - 1) && isOpenAt(hours.endTime));
    EXPECT_FALSE(isOpenAt(hours.startTime - 2) || isOpenAt(hours.endTime + 1));
    // The same hour was shut just above, so only the person inside can account for the open door.
    room.RoleNum = 1;
    EXPECT_TRUE(isOpenAt(hours.endTime + 1));
}

TEST_F(ClockTest, TheMusicChangesTenMinutesBeforeMorningAfternoonAndNight) {
    const AudioSource& player = *AudioManager::GetInstance().MusicSource();
    for (const auto& [hour, piece] :
         {std::pair(12, "Audio/BaiTian2"), {18, "Audio/HeiYe"}, {6, "Audio/BaiTian1"}}) {
        Clock().SetHourAndMinute(hour, 30);
        // At two game minutes a second, 9.5 seconds from half past reach :49, where the old piece
        // still plays at full volume. Seven more pass the hour, and the new piece has taken over.
        RunSeconds(9.5F);
        EXPECT_TRUE(player.clip->Path() != piece && player.volume == 1) << hour;
        RunSeconds(7);
        EXPECT_EQ(player.clip->Path(), piece);
    }
}

TEST_F(ClockTest, APausePaysWhatIsOwedBeforeItSaves) {
    const float before = Data().GetMoney();
    const Payment arrival = OweMoney(50);
    runtime->SetPaused(true);
    // The payment was already made at the pause, so its late arrival must not add a second 50.
    arrival();
    EXPECT_EQ(Data().GetMoney(), before + 50);
    Restart();
    EXPECT_EQ(Data().GetMoney(), before + 50);
}

TEST_F(ClockTest, QuittingOrLeavingTheCampusPaysWhatIsOwedBeforeItSaves) {
    const std::vector<std::pair<const char*, std::function<void()>>> leavings = {
        {"quit", [this] { runtime->Quit(); }},
        {"campus change", [] { Clock().ResetManager(); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        const float before = Data().GetMoney();
        const Payment arrival = OweMoney(50);
        leave();
        // Reopened with no further save, so the 50 can only come from the save made on leaving. It
        // also gives the next round a running campus.
        ReopenUnsaved();
        arrival();
        EXPECT_EQ(Data().GetMoney(), before + 50) << leaving;
    }
}

}  // namespace
}  // namespace marrowfen
