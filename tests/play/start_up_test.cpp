// From the loading screen to the campus, and from one campus to the other.
#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/time_util.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/template.h"
#include "engine/http/http_client.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/progress_bar.h"
#include "presentation/audio_manager.h"
#include "support/play_test.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// The row of tips expected at a launch for which the test has put in no save.
constexpr int kGeneralTips = 4;

class StartUpPlayTest : public PlayTest {
protected:
    // Which row of the tips table the screen shows a tip of; -1 for none.
    static int TopicShown() {
        // Works backwards from the screen: the first row with a tip whose text can be seen is the
        // topic. A text used in two rows would count for the earlier one.
        for (const auto& [topic, row] : GameConfigManager::instance().TipsConfig()) {
            for (const std::string& key : row.tips) {
                if (Sees(TextManager::GetString(key))) {
                    return topic;
                }
            }
        }
        return -1;
    }

    // Launches with a server that keeps the data reports.
    void LaunchListening() {
        options.runtime.serverUrl = "http://listener";
        options.save = Staging::SaveWithoutTutorial().Dump();
        Launch();
        Shared<HttpClient>().SetStandIn("http://listener", [this](const HttpRequest& request) {
            if (request.url.ends_with("/data")) {
                const Json body = Json::Parse(request.body);
                // Each report adds one word and a space, so two of them, the first with the save,
                // read "first+save later ".
                reports += body["isFirstSend"].AsBool() ? "first" : "later";
                reports += body["dataInfo"].IsNull() ? " " : "+save ";
            }
            return HttpReply{.status = kHttpOk};
        });
        RunUntil(Observe::IsLoaded, 10);
    }

    void ChangeCampus(int id) {
        EventManager::OnShowChangeScene().BroadCastEvent(static_cast<MapID>(id));
        RunUntil(Observe::IsLoaded, 10);
    }

    std::string reports;
};

TEST_F(StartUpPlayTest, TheBarOnlyGrowsAndTheScreenGoesOnceTheCampusIsReady) {
    Launch();
    Run(0.5);
    EXPECT_TRUE(Sees(fmt::format("v{}", ApplicationVersion())));
    EXPECT_EQ(TopicShown(), kGeneralTips);
    EXPECT_TRUE(TimeUtil::HasServerTime());
    EXPECT_EQ(Logged("事件类型=velmora_game_init"), 1);

    // Turns empty when the loading screen goes, which ends the loop below; 600 frames are the
    // limit if it stays.
    const Ref<ProgressBar> bar =
        &Shared<Scenes>().Find("LoadingScreen")->GetInChildren<ProgressBar>();
    float shown = 0;
    for (int frame = 0; bar && frame < 600; ++frame) {
        EXPECT_GE(bar->Value(), shown);
        shown = bar->Value();
        EXPECT_TRUE(shown < 1 || Global::IsLoadDone());
        // Nothing may be there to tap as long as the screen is up.
        EXPECT_TRUE(std::ranges::none_of(Observe::Ui(), &Observe::UiNode::control));
        driver->RunFrames(1);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Observe::IsLoaded());
}

TEST_F(StartUpPlayTest, TipsForTheLowNeedsTakeTurns) {
    options.save = Staging::SaveWithoutTutorial().Dump();
    Launch();
    // The needs at places 0 and 2 are low, and those are the topics expected in turn.
    GameDataManager::instance().UpdateStudentData(1, {10, 190, 10, 190, 190}, 0);
    // Keeps the campus from starting, and so the screen from going.
    Resources::Provide("Scenes/1", Json::Object());
    std::vector<int> topics;
    for (int turn = 0; turn < 3; ++turn) {
        // Looks after 2, 6 and 10 seconds, by which time the tip has to be another one.
        Run(turn == 0 ? 2 : 4);
        topics.push_back(TopicShown());
    }
    EXPECT_EQ(topics, (std::vector{0, 2, 0}));
}

TEST_F(StartUpPlayTest, TheSaveIsReportedByEachCampussFirstHeartbeatAndOnPause) {
    LaunchListening();
    EXPECT_EQ(Config::onlineTime(), 0);
    Run(40);
    EXPECT_EQ(Config::onlineTime(), 40);
    driver->Pause();
    driver->Resume();
    // Empties the string as it reads it, so the next check sees the second campus's reports alone.
    // The two plain "later" are heartbeats; the last, with the save, comes from the pause.
    EXPECT_EQ(std::exchange(reports, {}), "first+save later later later+save ");

    ChangeCampus(2);
    Run(20);
    EXPECT_EQ(reports, "first+save later ") << "the first campus's heartbeat has stopped";
}

TEST_F(StartUpPlayTest, ACampusChangeKeepsTheInterfaceAndIsRemembered) {
    Start(Staging::FullyBuiltSave());
    Run(20);
    const Ref<Canvas> canvas = Canvas::Master();
    // Both are noted before the change: the manager belongs to the campus and must go, the canvas
    // must be the same one after it.
    const Ref<GameManager> first = &GameManager::GetInstance();
    EventManager::OnShowChangeScene().BroadCastEvent(static_cast<MapID>(2));
    Run(2);
    EXPECT_TRUE(Sees("马洛芬厨艺学院"));
    EXPECT_NE(TopicShown(), -1);
    EXPECT_FALSE(Global::IsLoadDone());
    RunUntil(Observe::IsLoaded, 10);
    Run(20);
    EXPECT_FALSE(first);
    EXPECT_EQ(canvas, Canvas::Master());
    EXPECT_EQ(ToInt(GameDataManager::instance().GetMapData().id), 2);

    ChangeCampus(1);
    EXPECT_GT(GameManager::GetInstance().GetRoleAmount(RoleID::XueSheng), 0);
    ChangeCampus(2);
    // No save is passed in here, so the campus has to come from what the game stored itself.
    Start();
    EXPECT_EQ(ToInt(Global::curMapID()), 2) << "even after a kill";
}

TEST_F(StartUpPlayTest, LeavingACampusJustAsItsStudentsAreBackCostsNoStaff) {
    const auto students = [] {
        return std::ssize(GameDataManager::instance().GetMapData().students);
    };
    const auto staff = [] {
        // Copies of the lists, building by building, so that later changes to the save leave them
        // as they were.
        std::vector<std::vector<RoleID>> lists;
        for (const BuildingData& building : GameDataManager::instance().GetMapData().buildings) {
            lists.push_back(building.workers);
        }
        return lists;
    };
    options.hasSpecialEvents = false;
    Start(Staging::FullyBuiltSave());
    RunUntil([&] { return students() >= 30; }, 600);
    ChangeCampus(2);
    RunUntil([&] { return students() >= 30; }, 600);
    // Taken on campus 2, as is the last check; campus 1 is only passed through in between.
    const auto hired = staff();

    // The last of them then come back while the campus is closing.
    constexpr int kStillAway = 14;
    ChangeCampus(1);
    RunUntil(
        [&] {
            // With 30 students the change comes once 16 are on the campus, leaving the others to
            // arrive while it closes.
            return GameManager::GetInstance().GetRoleAmount(RoleID::XueSheng) >=
                   students() - kStillAway;
        },
        10);
    ChangeCampus(2);
    Run(10);
    EXPECT_EQ(staff(), hired);
}

TEST_F(StartUpPlayTest, AnAbsenceAtTheVeryMomentOfACampusChangeCountsForTheNewCampus) {
    Start(Staging::FullyBuiltSave());
    const int hour = GameDataManager::instance().GetMapData(MapID::ChuShi).offLineHour;
    EventManager::OnShowChangeScene().BroadCastEvent(MapID::ChuShi);
    // Goes frame by frame to stop as soon as the current campus is the new one, without waiting
    // for it to load.
    for (int frame = 0; frame < 600 && Global::curMapID() != MapID::ChuShi; ++frame) {
        driver->RunFrames(1);
    }
    driver->Pause();
    driver->Away(600);
    driver->Resume();
    Run(3);
    // 600 seconds away make 20 hours, 30 seconds each: from 10 o'clock that leads to 30 % 24, or
    // 6.
    EXPECT_EQ(TimeManager::GetInstance().GetCurrentHour(), (hour + 20) % 24);
    EXPECT_TRUE(IsShowing("OfflineProfit"));
    EXPECT_TRUE(AudioManager::GetInstance().MusicSource()->IsPlaying());
    EXPECT_NE(Shared<Preferences>().GetString("CameraX-QingBei"), "");
    EXPECT_EQ(Shared<Preferences>().GetString("CameraX-ChuShi"), "");
}

TEST_F(StartUpPlayTest, NothingOfTheCampusThatWasLeftCanStillBeBought) {
    Start(Staging::SaveWithoutTutorial());
    EventManager::OnShowChangeScene().BroadCastEvent(MapID::ChuShi);
    // Asked for after the change has been, so both openings must be dropped and not appear on the
    // new campus.
    EventManager::OnShowBagUI().BroadCastEvent(BuildingID::Dormitory, 0, 0, 0);
    EventManager::OnShowBuildingUI().BroadCastEvent(BuildingID::Teaching, 0);
    RunUntil(Observe::IsLoaded, 10);
    Run(1);
    EXPECT_EQ(Global::curMapID(), MapID::ChuShi);
    EXPECT_FALSE(Observe::IsDrawerOpen());
    EXPECT_FALSE(IsShowing("NewBuilding"));
}

TEST_F(StartUpPlayTest, ALoadingOverlayStaysUntilLoadingIsDone) {
    Launch();
    const Json description = Json::Parse(R"({"components": [{"type": "Rect"}, {"type": "Image"},
        {"type": "ProgressBar", "fill": "."}, {"type": "GameLoadorCtrl", "bar": "."}]})");
    const Ref<Node> overlay = &Template(description, "overlay").Instantiate();
    // By now the bar is nearly full, but it must wait short of 1 until loading is done.
    Run(1.9);
    EXPECT_GE(overlay->Get<ProgressBar>().Value(), 0.9F);
    EXPECT_LT(overlay->Get<ProgressBar>().Value(), 1);
    RunUntil(Global::IsLoadDone, 10);
    // The overlay is first switched off, then destroyed, which empties the reference.
    Run(1.5);
    EXPECT_FALSE(overlay->IsActiveSelf());
    Run(2);
    EXPECT_FALSE(overlay);
}

}  // namespace
}  // namespace marrowfen
