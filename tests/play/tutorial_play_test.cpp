/*
 * Plays the guided tutorial by touch and checks the school, the stored step id and the log that it
 * leaves behind. Follow drives most of the tests: while the tutorial runs, it taps where the
 * reported finger points and lets time pass when there is none. The place reached is a pair, the
 * step id from the save and the index from GuideManager. ExpectWorkingSchool states what the
 * opening must have achieved, however much the player strayed, waited or quit on the way.
 */
#include <algorithm>

#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_store.h"
#include "engine/widgets/canvas.h"
#include "progression/offers/ad.h"
#include "progression/tutorial/guide_manager.h"
#include "roles/spawner.h"
#include "roles/students/student.h"
#include "support/play_test.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// In seconds of the driver's clock. It bounds each call of Follow and not a whole test.
constexpr double kFourMinutes = 240;
// The step id that the save holds once the opening is over. Later sequences have higher ids.
constexpr int kAfterOpening = 5;
// Looked up in the log, which runs on across restarts, so the counts add up within a test: 1 after
// the first control goes missing, 2 after the second.
constexpr const char* kGaveUp = "The tutorial gave up";
constexpr const char* kStaffList = "ZhaoMuYuanGong/Container/Content/ScrollView/Content";

GameDataManager& Data() {
    return GameDataManager::instance();
}

// The finger is reported as an array of x and y, or as null when nothing is pointed at, which
// becomes an empty optional.
std::optional<Vec2> Finger() {
    const Json finger = Observe::State()["finger"];
    if (finger.IsNull()) {
        return std::nullopt;
    }
    return Vec2(finger.AsArray().at(0).AsDouble(), finger.AsArray().at(1).AsDouble());
}

bool IsPointing() {
    return Finger().has_value();
}

// The sequence, and the place in it.
std::pair<int, size_t> Position() {
    return {Data().GetGuideStepId(), GuideManager::GetInstance().StepIndex()};
}

class TutorialPlay : public PlayTest {
protected:
    void StartAsNewPlayer() {
        // The step id is put back to 1 in a save that otherwise has the tutorial behind it, so the
        // opening plays from a known state.
        options.save = Staging::SaveWithoutTutorial().Set("guideStepId", 1).Dump();
        Start();
    }

    // Taps where the finger points, and does `besides` in between, until `done` or the end.
    void Follow(const std::function<bool()>& done = {}, const std::function<void()>& besides = {}) {
        // A failed ASSERT leaves only this function and not the test that called it, so a loop
        // around Follow has to check HasFatalFailure for itself.
        const double deadline = driver->Now() + kFourMinutes;
        while (Tutorial().IsRunning() && !(done && done())) {
            ASSERT_LT(driver->Now(), deadline);
            if (besides) {
                besides();
            }
            if (const std::optional<Vec2> finger = Finger()) {
                // A finger outside the screen would point at something that no player could touch.
                ASSERT_TRUE((Box2{Vec2(0), Runtime::Current().ScreenSize()}.Contains(*finger)));
                driver->Tap(*finger);
            } else {
                // With nothing to tap, this is what moves the clock on, towards the next finger or
                // the deadline.
                Run(0.1);
            }
        }
    }

    void ExpectWorkingSchool() {
        EXPECT_EQ(Logged(kGaveUp), 0);
        EXPECT_EQ(Data().GetGuideStepId(), kAfterOpening);
        EXPECT_TRUE(Data().IsBuildingBuilt(BuildingID::Teaching));
        const std::vector<RoleID>& staff = Data().GetBuildingData(BuildingID::Canteen, 0).workers;
        // An exact count catches a cook hired twice as well as one never hired. The exact level
        // below does the same for the bed upgrade.
        EXPECT_EQ(std::ranges::count(staff, RoleID::ChuShi), 1);
        EXPECT_EQ(Data().GetRoomData(BuildingID::Dormitory, 0, 3)->items.at(2).Lv, 2);
        EXPECT_EQ(Data().GetMapData().taskCompletedIds.size(), 2);
        EXPECT_GT(TimeManager::GetInstance().GetNetEarn(), 0);
        EXPECT_FALSE(Observe::IsDrawerOpen());
    }

    // Everything is bought, and at this level, which gives about as many stars.
    static Json SaveAtLevel(int level, int guideStepId) {
        Json save = Staging::FullyBuiltSave().Set("guideStepId", guideStepId);
        Json& campus = save.Find("maps")->AsArray().at(0);
        for (Json& building : campus.Find("buildings")->AsArray()) {
            for (Json& room : building.Find("rooms")->AsArray()) {
                for (Json& item : room.Find("items")->AsArray()) {
                    // Only ever lowers a level: with a limit of 3, an item at 5 becomes 3 and one
                    // at 2 stays at 2. Only the first campus in the save is changed.
                    item.Set("Lv", std::min(item["Lv"].AsInt(), level));
                }
            }
        }
        return save;
    }

    void OpenAndCloseDrawer() {
        TapInWorld("registration_0/registration_room_0");
        Press("LvUpPanel/Container/Close");
    }
};

using TutorialSlowPlay = TutorialPlay;

// The alias names the same fixture, but it gives these tests a suite name of their own, which a
// test filter can pick out.
TEST_F(TutorialSlowPlay, TheFingerAloneLeadsThroughTheOpeningAtEverySize) {
    // Started without a save first, to show that a new game begins the tutorial by itself.
    Start();
    EXPECT_TRUE(Tutorial().IsRunning());
    for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 2340), Vec2(1280, 720)}) {
        SCOPED_TRACE(size.x);
        options.runtime.screenSize = size;
        StartAsNewPlayer();
        // Follow calls this before each tap or wait, so the layout is checked all along the way
        // and not just at the end.
        Follow({}, [] {
            for (const Observe::UiNode& node : Observe::Ui()) {
                ASSERT_FALSE(node.overflows) << node.text;
            }
            // The schoolmaster's gift is free then, and its button promises no advert.
            if (IsShowing("AD")) {
                const AD* gift = Shared<Scenes>().All<AD>(Inactive::Include).front();
                EXPECT_FALSE(gift->GetNode().FindDescendant("Watch")->At("Icon").IsActiveSelf());
            }
        });
        ExpectWorkingSchool();
    }
    // The log spans the whole test, so one entry for each of the three sizes makes 3.
    EXPECT_EQ(Logged("\"step3\""), 3);
}

TEST_F(TutorialSlowPlay, QuittingAtAnyStepCostsNothingAndBuysNothingTwice) {
    StartAsNewPlayer();
    int restarts = 0;
    int gifts = 0;
    // Adds one for each tap that Follow is about to make on the gift. The total of 1 covers all
    // the restarts, so quitting neither loses the gift nor brings it twice.
    const auto countGifts = [&gifts] { gifts += IsShowing("AD") && IsPointing() ? 1 : 0; };
    for (; Tutorial().IsRunning() && !HasFatalFailure(); ++restarts) {
        // Read before the restart, so the round has to get beyond the place where the player quit.
        const auto quitAt = Position();
        Restart();
        // Pairs compare by step id first and index second: (4, 0) is beyond (3, 7). Follow
        // therefore stops at the first new place, and the next round quits there.
        Follow([&] { return Position() > quitAt; }, countGifts);
    }
    // Guards against a tutorial that ends after a few steps, which would leave the loop with
    // little to prove.
    EXPECT_GT(restarts, 30);
    EXPECT_EQ(gifts, 1);
    ExpectWorkingSchool();
}

TEST_F(TutorialSlowPlay, StrayTapsAndDragsDoNoHarm) {
    for (const uint32_t seed : {1, 2, 3}) {
        // The game and the stray gestures use the same seed, so a failing run can be repeated
        // exactly.
        options.runtime.seed = seed;
        StartAsNewPlayer();
        Random random(seed);
        const auto anywhere = [&random] {
            return Vec2(random.Range(0, 540), random.Range(0, 960));
        };
        // One stray gesture comes before each proper tap or wait: a drag now and then, otherwise a
        // tap.
        Follow({}, [&] {
            random.Range(0, 10) == 0 ? driver->Drag(anywhere(), anywhere())
                                     : driver->Tap(anywhere());
        });
        ExpectWorkingSchool();
    }
}

TEST_F(TutorialSlowPlay, APlayerWhoDawdlesCanStillPay) {
    StartAsNewPlayer();
    RunUntil(IsPointing, kFourMinutes);
    float money = Data().GetMoney();
    for (int hour = 0; hour < 48; ++hour) {
        // Thirty seconds are one game hour, so the 48 rounds make two game days. Money may not
        // fall in any of them, or the purchase ahead could get out of reach.
        Run(30);
        ASSERT_GE(Data().GetMoney(), money) << hour;
        money = Data().GetMoney();
    }
    Follow();
    ExpectWorkingSchool();
}

TEST_F(TutorialPlay, OneTapCompletesALineAndTheNextMovesOn) {
    Start();
    // After 0.3 seconds the line is still incomplete. The first tap only finishes it, which leaves
    // the index at 0, and the second moves on to index 1.
    Run(0.3);
    EXPECT_FALSE(Sees("点击继续"));
    driver->Tap({10, 10});
    EXPECT_TRUE(Sees("点击继续"));
    EXPECT_EQ(Position().second, 0);
    driver->Tap({10, 10});
    EXPECT_EQ(Position().second, 1);
}

TEST_F(TutorialPlay, AControlTakesOnlyATapNearItAndIsGivenUpWhenItIsMissing) {
    Start(SaveAtLevel(3, 300));
    RunUntil(IsPointing, 30);
    // The same corner that moves a spoken line on has no effect while a control is pointed at.
    driver->Tap({10, 10});
    EXPECT_TRUE(Tutorial().IsRunning());

    Restart();
    // Renaming the node makes the lookup by path fail while the button itself stays in place.
    Canvas::Master()->GetNode().At("Main/RightTop/Btns/Btn_Map").SetName("Gone");
    RunUntil([] { return !Tutorial().IsRunning(); }, 30);
    EXPECT_EQ(Logged(kGaveUp), 1);
    EXPECT_FALSE(IsShowing("Map"));

    // A row of a list that is not there: the cook goes unhired, and the opening ends all the same.
    Start(Staging::SaveWithoutTutorial());
    EventManager::OnBuildingCreate().BroadCastEvent(BuildingID::Canteen, 0);
    // Sets the place at which the restart resumes. The canteen has to exist by then, since the
    // next step hires its cook.
    Data().SetGuideStepId(3);
    Restart();
    Follow([] { return IsShowing("ZhaoMuYuanGong"); });
    Canvas::Master()->GetNode().At(kStaffList).SetName("Gone");
    Follow();
    EXPECT_EQ(Logged(kGaveUp), 2);
    EXPECT_EQ(Data().GetWorkerNumById(RoleID::ChuShi), 0);
    EXPECT_EQ(Data().GetGuideStepId(), kAfterOpening);
}

TEST_F(TutorialPlay, TheFirstStudentIsBroughtInAgainWhenTheOnlyOneHasGone) {
    StartAsNewPlayer();
    // The student is removed as soon as it is created, so the game has had one but none is left to
    // be pointed at.
    GameManager::GetInstance().RemoveRole(Spawner::GetInstance().CreateStudent(nullptr));
    ASSERT_TRUE(GameManager::GetInstance().RolesOf(RoleID::XueSheng).empty());
    Follow();
    ExpectWorkingSchool();
}

TEST_F(TutorialPlay, MoneyBringsUpTheClinicOnceItsTaskIsClaimed) {
    Start(Staging::SaveWithoutTutorial().Set("guideStepId", kAfterOpening));
    // The money alone must not start anything while the clinic's task is unclaimed.
    Data().AddMoney(6000);
    EXPECT_FALSE(Tutorial().IsRunning());
    Data().GetMapData().taskCompletedIds.push_back(33);
    Press("Btn_Task");
    // A single coin is enough to have the conditions looked at again, this time with the task
    // claimed but a pop-up in the way.
    Data().AddMoney(1);
    EXPECT_FALSE(Tutorial().IsRunning()) << "not over a pop-up";
    Press("Task/Container/Close");

    // Unlike a pop-up, an open drawer does not hold the tutorial back: it starts and the drawer is
    // shut.
    TapInWorld("registration_0/registration_room_0");
    Data().AddMoney(1);
    ASSERT_TRUE(Tutorial().IsRunning());
    EXPECT_FALSE(Observe::IsDrawerOpen());
    Follow();
    Run(0.5);
    EXPECT_TRUE(IsShowing("NewBuilding") && Sees("医务室"));
    Press("NewBuilding/Container/Close");
    // The conditions still hold, but the introduction must not start a second time.
    Data().AddMoney(1);
    EXPECT_FALSE(Tutorial().IsRunning());
}

TEST_F(TutorialPlay, TheFirstAndThirdStarsAreCelebrated) {
    struct Case {
        int stars;
        int stepAfter;
        std::string_view popup;
    };
    // All three cases start from step 101. One star leads to 201 and the card bag, three lead to
    // 301 and the map, and two change nothing, so the popup is empty and its check passes.
    for (const Case& c : {Case{1, 201, "CardBag"}, Case{2, 101, ""}, Case{3, 301, "Map"}}) {
        Start(SaveAtLevel(c.stars, 101));
        // The cast drops the fraction, since the levels give only about as many stars: 3.2 would
        // count as 3.
        ASSERT_EQ(static_cast<int>(Data().GetStarByMap(Global::curMapID())), c.stars);
        OpenAndCloseDrawer();
        Follow();
        EXPECT_EQ(Data().GetGuideStepId(), c.stepAfter);
        EXPECT_TRUE(c.popup.empty() || IsShowing(c.popup));
    }
    EXPECT_EQ(Logged(kGaveUp), 0);
}

TEST_F(TutorialPlay, TheSecondCampusIsIntroducedOnce) {
    Start(SaveAtLevel(3, 301));
    Press("Btn_Map");
    Press("1/bg/container_Btn/TransferBtn");
    RunUntil([] { return Sees("咕咕主任"); }, 20);
    EXPECT_FALSE(IsShowing("ChangeScene")) << "welcomed behind the journey's screen";
    RunUntil([] { return Sees("厨艺学院！"); }, 20);
    Follow();
    Restart();
    Run(3);
    EXPECT_FALSE(Tutorial().IsRunning());
    // After the restart, the stored id is what keeps the welcome from being played again.
    EXPECT_EQ(Data().GetGuideStepId(), 304);
}

// A save left during the welcome, and brought back to the first campus, keeps it for the second.
TEST_F(TutorialPlay, TheSecondCampusWelcomeWaitsForTheSecondCampus) {
    Start(SaveAtLevel(3, 303));
    Run(3);
    EXPECT_FALSE(Tutorial().IsRunning());
    // The id must stay at 303 on the first campus. If it moved on here, the second campus would
    // have no welcome left to play.
    EXPECT_EQ(Data().GetGuideStepId(), 303);
    Press("Btn_Map");
    Press("1/bg/container_Btn/TransferBtn");
    RunUntil([] { return Sees("厨艺学院！"); }, 40);
    Follow();
    EXPECT_EQ(Data().GetGuideStepId(), 304);
}

TEST_F(TutorialPlay, TheOpeningIsOnlyEverPlayedOnTheFirstCampus) {
    options.map = 2;
    StartAsNewPlayer();
    Follow();
    // Later sequences have higher ids, so anything from the end of the opening onwards will do.
    EXPECT_GE(Data().GetGuideStepId(), kAfterOpening);

    // A save that is lost altogether takes the second campus with it.
    Shared<SaveStore>().Write(SaveFile::kPreviousKey, "{");
    // Neither this save nor the previous copy written above is valid JSON, so there is nothing to
    // fall back on. The map option is still 2, yet the game has to begin on the first campus.
    options.save = "}";
    Start();
    EXPECT_EQ(Global::curMapID(), MapID::QingBei);
    EXPECT_TRUE(Tutorial().IsRunning());
}

}  // namespace
}  // namespace marrowfen
