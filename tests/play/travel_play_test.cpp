/*
 * Moves the player between the two campuses and checks what travels along, what waits and what
 * must be gone. A journey has two halves: SetOut returns when the current map id changes, and
 * Arrive waits for the change screen to close, so tests can look at the state in between. Progress
 * takes a snapshot of a campus record, to be compared with the same record later in the journey or
 * after a restart.
 */
#include <malloc.h>

#include <algorithm>

#include "core/constants/config.h"
#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "play/panel_play_test.h"
#include "presentation/labels/floating_label.h"
#include "progression/events/special_event_manager.h"
#include "progression/flying_reward.h"
#include "progression/tasks/task_manager.h"
#include "roles/spawner.h"

namespace marrowfen {
namespace {

// The number is the map id less one, as SetOut builds it: ChuShi has id 2, so its entry is 1.
constexpr const char* kToCookingSchool = "1/bg/container_Btn/TransferBtn";

class TravelPlayTest : public PanelPlayTest {
protected:
    // What a campus keeps while the player is on the other.
    struct Progress {
        // Copies the ids of the open tasks but not their values, so progress within a task does
        // not make two snapshots differ.
        static Progress Of(MapID campus) {
            const MapData& record = Data().GetMapData(campus);
            Progress progress{.hour = record.offLineHour};
            for (const StudentData& student : record.students) {
                progress.beds.push_back(student.registerUid);
            }
            for (const TaskData& task : record.tasks) {
                progress.tasks.push_back(task.id);
            }
            return progress;
        }
        // Compares the vectors in order too, so the same students listed in another order count as
        // a change.
        bool operator==(const Progress&) const = default;

        int hour = 0;
        std::vector<Uid> beds;
        std::vector<int> tasks;
    };

    TravelPlayTest() {
        options.runtime.debug = true;
        options.hasSpecialEvents = true;
    }

    static MapID Other() {
        return Global::curMapID() == MapID::QingBei ? MapID::ChuShi : MapID::QingBei;
    }

    // Stops in the frame in which the old campus goes.
    void SetOut() {
        // Worked out once and captured by value. Other() depends on the current map, so asking
        // again inside the predicate would name the old campus as soon as the change is made, and
        // the wait would never end.
        const MapID next = Other();
        Press("Btn_Map");
        Press(fmt::format("{}/bg/container_Btn/TransferBtn", ToInt(next) - 1));
        RunUntil([next] { return Global::curMapID() == next; }, 10);
    }
    void Arrive() {
        RunUntil([] { return !IsShowing("ChangeScene"); }, 20);
    }
    void Travel() {
        SetOut();
        Arrive();
    }
    // Presses the buttons in the order given while the debug panel stays open, then closes it so
    // that the game's own controls can be pressed next.
    void Cheat(std::initializer_list<const char*> buttons) {
        Press("Btn_Debug");
        for (const char* button : buttons) {
            Press(button);
        }
        Press("Close");
    }

    // The order is fixed, so two results can be compared entry by entry. A handler that a departed
    // campus leaves registered shows as a higher count.
    static std::vector<size_t> HandlerCounts() {
        using namespace EventManager;
        return {OnMoneyChanged().HandlerCount(),    OnEarnChanged().HandlerCount(),
                OnBuildingCreate().HandlerCount(),  OnRoomCreate().HandlerCount(),
                OnItemLevelUp().HandlerCount(),     OnCheckBusiness().HandlerCount(),
                OnCheckLackWorker().HandlerCount(), OnGuYong().HandlerCount(),
                OnCameraFocus().HandlerCount(),     OnMoveCamera().HandlerCount(),
                OnResetUI().HandlerCount(),         OnPopUI().HandlerCount(),
                OnShowObjUI().HandlerCount(),       OnAdsClose().HandlerCount()};
    }
    static int LoopsPlaying(std::string_view group) {
        int loops = 0;
        // Sources on inactive nodes are searched as well, so a loop is not missed because its node
        // is switched off.
        for (const AudioSource* source : Shared<Scenes>().All<AudioSource>(Inactive::Include)) {
            loops += source->IsPlaying() && source->loop && source->group == group ? 1 : 0;
        }
        return loops;
    }
    static size_t LabelsShown() {
        return Shared<Scenes>().All<FloatingLabel>(Inactive::Skip).size();
    }
    // Asks glibc for the bytes now allocated. It is a figure for the whole process, so only the
    // difference between two calls tells anything.
    static double MegabytesInUse() { return static_cast<double>(mallinfo2().uordblks) / 1e6; }
};

TEST_F(TravelPlayTest, StarsAndMoneyUnlockTheSecondCampusAndNoMoneyIsTaken) {
    StartNewSchool(1e6);
    const float threshold = GameConfigManager::instance().MapConfig().at(MapID::ChuShi).unlockCost;
    // Opens the map, reads the offer and closes it again, so it can be asked repeatedly. The
    // locked label and the button must exclude each other, and the third entry may never have a
    // button.
    const auto isOffered = [this] {
        Press("Btn_Map");
        EXPECT_TRUE(Sees("当前校区") && Sees("神秘新校区"));
        EXPECT_FALSE(Observe::FindControl("2/bg/container_Btn/TransferBtn"));
        const bool offered = Observe::FindControl(kToCookingSchool).has_value();
        EXPECT_NE(Sees("未解锁"), offered);
        Press("Close");
        return offered;
    };
    EXPECT_FALSE(isOffered());
    Cheat({"全部建满"});
    // With everything built, money alone decides: one coin short is not enough, and exactly the
    // threshold is.
    SetMoney(threshold - 1);
    EXPECT_FALSE(isOffered());
    SetMoney(threshold);
    EXPECT_TRUE(isOffered());

    int unlockTask = 0;
    for (const auto& [id, task] : GameConfigManager::instance().TaskConfig()) {
        unlockTask = task.taskType == TaskType::UnLockMap ? id : unlockTask;
    }
    // Leaves one open task with a value of 0, so the 1 found after SetOut can only come from the
    // journey.
    Data().GetMapData().tasks = {{unlockTask, 0}};
    SetOut();
    EXPECT_EQ(Data().GetMoney(), threshold);
    // The task is credited on the campus that was left, although the current map is already the
    // other one.
    EXPECT_EQ(Data().GetMapData(MapID::QingBei).tasks.at(0).value, 1);
    Arrive();

    // Once unlocked, it stays so however little money is left.
    SetMoney(0);
    Restart();
    EXPECT_EQ(Global::curMapID(), MapID::ChuShi);
    // isOffered looks for the way to ChuShi, so the player has to be back on QingBei first.
    Travel();
    EXPECT_TRUE(isOffered());
}

TEST_F(TravelPlayTest, ARewardInFlightIsPaidOnce) {
    Start(Staging::FullyBuiltSave());
    const int diamonds = Data().GetDiamond();
    Press("Btn_Map");
    Press(kToCookingSchool);
    // One sets off in every frame of the change.
    int sent = 0;
    RunUntil(
        [&] {
            // Sent before the check, so the last diamond leaves in the very step that finds the
            // change screen gone.
            FlyDiamonds(1);
            ++sent;
            return !IsShowing("ChangeScene");
        },
        20);
    // Gives the last diamonds time to land. The restart after it shows that none is paid a second
    // time from the save.
    Run(5);
    EXPECT_EQ(Data().GetDiamond(), diamonds + sent);
    Restart();
    EXPECT_EQ(Data().GetDiamond(), diamonds + sent);
}

TEST_F(TravelPlayTest, ThePanelsShowOnlyTheCurrentCampus) {
    options.map = ToInt(MapID::ChuShi);
    Start(Staging::FullyBuiltSave());
    // Travel ends each visit, so the first is on ChuShi, where the library is listed, and the
    // second on QingBei, where it is not.
    for (int visit = 0; visit < 2; ++visit) {
        const bool hasLibrary = Global::curMapID() == MapID::ChuShi;
        Press("UIButton (2)");
        EXPECT_EQ(NumberAt("Wages/Figure"), Data().GetSumCost());
        Press("Close");
        Press("Clock");
        EXPECT_EQ(Sees("泡图书馆"), hasLibrary);
        Press("Close");
        Travel();
    }
}

TEST_F(TravelPlayTest, SlowNothingOfTheCampusLeftBehindSurvivesTheJourney) {
    Start(Staging::FullyBuiltSave());
    Cheat({"住满学生"});
    // The silence checked after the journey means something only if a sound loop was playing
    // before it.
    RunUntil([] { return LoopsPlaying("Sound") > 0; }, 120);
    SpecialEventManager& events = SpecialEventManager::instance();
    RunUntil(
        [&] {
            // Asked for again at each step until the event is running, so the test does not depend
            // on one call being enough.
            events.StartBadSE();
            return events.State == SpecialEventRunState::Running;
        },
        100);
    EventManager::OnLeftUIShow().BroadCastEvent(LeftUIName::MoneyBuff, 600);
    Config::RefreshRubbishFactor(10);
    Run(1);
    // Both faces have to be on the screen now, or their absence after the journey would prove
    // nothing.
    ASSERT_TRUE(Observe::FindControl("MoneyBuff/Face") && Observe::FindControl("BadNews/Face"));

    Data().GetMapData(MapID::ChuShi).offLineHour = 2;
    Travel();
    EXPECT_EQ(Campus().GetRoleAmount(RoleID::XueSheng), 0);
    EXPECT_EQ(LabelsShown(), 0);
    EXPECT_EQ(LoopsPlaying("Sound"), 0);
    // One music loop has to remain: two would mean that the old campus's music plays on, none that
    // the new campus is silent.
    EXPECT_EQ(LoopsPlaying("Music"), 1);
    EXPECT_EQ(events.State, SpecialEventRunState::Idle);
    EXPECT_FALSE(Observe::FindControl("MoneyBuff/Face") || Observe::FindControl("BadNews/Face"));
    EXPECT_EQ(Config::RubbishFactor(), 1);
    // The event's minute would have run out by now.
    Run(70);
    EXPECT_TRUE(Observe::PopupNames().empty());
}

TEST_F(TravelPlayTest, SlowTwentyRoundTripsKeepEachCampusAndLeakNothing) {
    constexpr int kRoundTrips = 20;
    constexpr int kTripsToWarmUp = 5;
    StartNewSchool(0);
    Cheat({"全部建满", "金币+100万", "住满学生"});
    // Each campus gets its own students before the loop, so both records have something to lose.
    Travel();
    Cheat({"住满学生"});

    std::vector<size_t> handlers;
    double megabytes = 0;
    for (int leg = 1; leg <= 2 * kRoundTrips; ++leg) {
        const MapID from = Global::curMapID();
        const MapID to = Other();
        // Taken before the journey, while the destination is at rest. What it holds now is what
        // the player has to find on arrival.
        const Progress waiting = Progress::Of(to);
        SetOut();
        // Taken only after SetOut, so it holds the record as the departure left it, its hour
        // included.
        const Progress left = Progress::Of(from);
        const float money = Data().GetMoney();
        // Two more frames into the change, money must stand still and the destination's record
        // must not have been touched yet.
        driver->RunFrames(2);
        EXPECT_EQ(Data().GetMoney(), money);
        EXPECT_EQ(Progress::Of(to), waiting) << leg;
        Arrive();
        // Some legs set out again while the saved students are still coming back.
        if (leg % 3 != 0) {
            RunUntil([] { return Spawner::IsInit(); }, 20);
            EXPECT_EQ(Campus().GetRegRoleAmount(RoleID::XueSheng), waiting.beds.size());
        }
        // Only the beds are compared here, since the hour and the tasks may move on once the
        // campus is live.
        EXPECT_EQ(Progress::Of(to).beds, waiting.beds) << leg;
        // Adding 24 before the remainder carries the difference over midnight: from 23 to 0 it is
        // (0 - 23 + 24) % 24 = 1, which passes. A clock one hour behind gives 23 and fails.
        EXPECT_LE((Clock().GetCurrentHour() - waiting.hour + 24) % 24, 1) << leg;
        EXPECT_EQ(Progress::Of(from), left) << leg;
        // Leg 10 ends the fifth round trip. Like leg 40, the last, it ends on ChuShi and is not
        // divisible by 3, so both measurements are made on the same campus with its students back.
        if (leg == 2 * kTripsToWarmUp) {
            handlers = HandlerCounts();
            megabytes = MegabytesInUse();
        }
    }
    EXPECT_EQ(HandlerCounts(), handlers);
    // The test's own record of the log grows a little.
    EXPECT_LT(MegabytesInUse() - megabytes, 0.75);

    const Progress first = Progress::Of(MapID::QingBei);
    const Progress second = Progress::Of(MapID::ChuShi);
    // The two campuses must differ, or a mix-up of their records would go unnoticed.
    EXPECT_GT(first.beds.size(), second.beds.size());
    Restart();
    EXPECT_EQ(Global::curMapID(), MapID::ChuShi);
    EXPECT_EQ(Progress::Of(MapID::QingBei), first);
    // The restarted game is live on ChuShi, so only its beds can be expected to match, while the
    // waiting QingBei has to match in full.
    EXPECT_EQ(Progress::Of(MapID::ChuShi).beds, second.beds);
}

}  // namespace
}  // namespace marrowfen
