/*
 * Plays the first steps of a school by tapping through the real screens: buying, claiming, hiring,
 * earning and restarting, then compares the purse and the saved data with the config tables.
 * StartWith launches on a save with a known purse, and Paid measures a single tap. The later tests
 * take one rule each, such as the exact price, the drawer's arrows, badges or the choice of task.
 * Expected prices are read from the tables, so a change of balance there does not break them.
 */
#include <algorithm>
#include <cmath>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "support/play_test.h"
#include "ui/main_screen/task_button.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

constexpr int kFirstBedroom = 3;

class FirstCampusPlayTest : public PlayTest {
protected:
    void StartWith(float money) {
        Json save = Staging::SaveWithoutTutorial();
        save.Set("money", money);
        // Taken by reference, so that the zero lands in the save itself. All of this happens
        // before Start, which launches on the finished save.
        for (Json& campus : save.Find("maps")->AsArray()) {
            campus.Set("money", 0.0F);
        }
        Start(save);
    }

    static GameDataManager& Data() { return GameDataManager::instance(); }
    static const GameConfigManager& Tables() { return GameConfigManager::instance(); }
    // The price of reaching that level: a bed at level 1 asks BedCost(2) for its next step, and
    // one not yet bought asks BedCost(1).
    static float BedCost(int level) {
        return Tables().ItemConfig().at(ItemID::Chuang).Level(level).cost;
    }
    static const RoomData& Dormitory(int room) {
        return *Data().GetRoomData(BuildingID::Dormitory, 0, room);
    }
    static Node& At(std::string_view path) { return Canvas::Master()->GetNode().At(path); }
    static std::string TextAt(std::string_view path) { return At(path).Get<Text>().PlainText(); }

    // What one tap takes from the purse in its own frames, whatever else comes in later.
    float Paid(std::string_view control) {
        const float before = Data().GetMoney();
        // Here value() turns a missing control into an error, where a skipped tap would pass for a
        // payment of 0.
        driver->Tap(Observe::FindControl(control).value().at);
        const float paid = before - Data().GetMoney();
        Run(0.5);
        return paid;
    }
};

TEST_F(FirstCampusPlayTest, BuysClaimsEarnsAndFindsItAllAfterARestart) {
    StartWith(20000);

    TapInWorld("teaching_0");
    EXPECT_EQ(Paid("Buy"), Tables().BuildingConfig().at(BuildingID::Teaching).cost);

    ASSERT_EQ(TextAt("Main/TaskButton/Progress"), "领取");
    const float beforeClaim = Data().GetMoney();
    Press("TaskButton");
    // The award arrives some time after the press, so the test waits for the purse to move before
    // it reads which task was claimed.
    RunUntil([&] { return Data().GetMoney() != beforeClaim; }, 5);
    const int claimed = Data().GetMapData().taskCompletedIds.at(0);
    EXPECT_EQ(Data().GetMoney() - beforeClaim, Tables().TaskConfig().at(claimed).awardValue);

    TapInWorld("dormitory_0/bedroom_4");
    EXPECT_EQ(Paid("Buy"), Tables().RoomConfig().at(RoomID::BedRoom).cost);
    TapInWorld("dormitory_0/bedroom_5");
    // The price rises with each bedroom bought: the first costs what the table says, the second
    // 2.5 times as much.
    EXPECT_EQ(Paid("Buy"), Tables().RoomConfig().at(RoomID::BedRoom).cost * 2.5F);

    TapInWorld("dormitory_0/bedroom_3");
    EXPECT_EQ(Paid("CostButton"), BedCost(2));
    Press("Content/2");
    EXPECT_EQ(Paid("CostButton"), BedCost(1));
    driver->Tap({270, 300});
    Run(0.5);
    EXPECT_FALSE(Observe::IsDrawerOpen());

    // An hour of the game takes 30 seconds, so 31 are enough to reach minute 59 from any point in
    // it.
    RunUntil([] { return TimeManager::GetInstance().GetCurrentMinute() == 59; }, 31);
    float beforeHour = 0;
    float hourly = 0;
    while (TimeManager::GetInstance().GetCurrentMinute() == 59) {
        // Goes frame by frame and notes the purse and the expected income before each one. When
        // the minute leaves 59, both still hold the values from just before the hour was paid, and
        // the difference is that payment alone.
        beforeHour = Data().GetMoney();
        // Each star adds a tenth to the fund, so two stars give 1.2 times FUND, and the sum is
        // paid for every student.
        const float fund = Config::FUND * (1 + 0.1F * Data().GetStarByMap(MapID::QingBei));
        hourly = GameDataManager::GetBuildEarn(Data().GetBuildingData(BuildingID::Dormitory, 0)) +
                 fund * static_cast<float>(Data().GetMapData().students.size());
        driver->RunFrames(1);
    }
    EXPECT_NEAR(Data().GetMoney() - beforeHour, hourly, 0.01F);
    Run(1);
    EXPECT_TRUE(Sees("+" + OneDecimal(hourly)));

    const float money = Data().GetMoney();
    Restart();
    EXPECT_EQ(Data().GetMoney(), money);
    // The top bar shows whole money, so the figure is rounded before it is formatted: 1234.6 reads
    // as 1235.
    EXPECT_EQ(TextAt("Top/Money/Text"), OneDecimal(std::nearbyint(money)));
    EXPECT_TRUE(Data().GetBuildingData(BuildingID::Teaching, 0).IsBuilt());
    EXPECT_TRUE(Dormitory(5).IsBuilt());
    EXPECT_EQ(Dormitory(kFirstBedroom).items.at(2).Lv, 1);
    EXPECT_EQ(Data().GetMapData().taskCompletedIds, std::vector{claimed});
    TapInWorld("dormitory_0/bedroom_3");
    EXPECT_TRUE(Sees("LV.2"));
}

TEST_F(FirstCampusPlayTest, NothingIsSoldTwice) {
    StartWith(20000);
    TapInWorld("canteen_0");
    const Vec2 buy = Observe::FindControl("Buy").value().at;
    driver->Tap(buy);
    const float money = Data().GetMoney();
    driver->Tap(buy);
    // Clicks the button directly, without a hit test, in case the second tap was merely blocked by
    // something on the screen. The purchase itself must refuse to run again.
    At("NewBuilding/Container/Content/Buy").Get<Button>().Click();
    Run(0.5);
    // Asking for the purchase screens of a building and a room that are already built must not
    // open them.
    EventManager::OnShowBuildingUI().BroadCastEvent(BuildingID::Canteen, 0);
    EventManager::OnShowRoomUI().BroadCastEvent(BuildingID::Dormitory, 0, kFirstBedroom);

    EXPECT_FALSE(IsShowing("NewBuilding"));
    EXPECT_EQ(Data().GetMoney(), money);
}

TEST_F(FirstCampusPlayTest, TheExactPriceBuysAndLessOffersAnAdvert) {
    struct Offers {
        void Hear(int page, float /*factor*/) { pages.push_back(page); }
        std::vector<int> pages;
    } offers;
    StartWith(0);
    EventManager::OnShowADUI().AddEventHandler(&offers, &Offers::Hear);
    TapInWorld("dormitory_0/bedroom_3");
    // Tops the purse up to exactly the price, less whatever is in it, so the tap leaves nothing
    // over.
    Data().AddMoney(BedCost(2) - Data().GetMoney());
    EXPECT_EQ(Paid("CostButton"), BedCost(2));
    EXPECT_TRUE(offers.pages.empty()) << "the tap that empties the purse is no grey one";

    // While this timer is above zero, a tap without enough money stays silent. At zero the same
    // tap opens the offer, and neither tap pays.
    TimeManager::GetInstance().LackMoneyTimer = 100;
    EXPECT_EQ(Paid("CostButton"), 0);
    EXPECT_TRUE(offers.pages.empty());
    TimeManager::GetInstance().LackMoneyTimer = 0;
    EXPECT_EQ(Paid("CostButton"), 0);
    EXPECT_EQ(offers.pages, std::vector{1});
    // The handler refers to the local offers object, so the game is ended while that still exists.
    Kill();
}

TEST_F(FirstCampusPlayTest, TheDrawersArrowsPassOverRoomsThatAreNotBuilt) {
    StartWith(0);
    const auto nameOf = [](int room) { return Tables().RoomConfig().at(Dormitory(room).id).name; };
    const std::string_view title = "LvUpPanel/Container/TitleBg/GeneralTitle";
    TapInWorld("dormitory_0/bedroom_3");
    // Rooms 4 and 5 are not built, so the right arrow goes from 3 round to 0. The two left steps
    // then lead from 0 back to 3 and on to 2.
    Press("RightBtn");
    EXPECT_EQ(TextAt(title), nameOf(0));
    Press("LeftBtn");
    Press("LeftBtn");
    EXPECT_EQ(TextAt(title), nameOf(kFirstBedroom - 1));
    EXPECT_FALSE(At("Main/RightTop").IsActiveSelf());
    Press("Close");
    EXPECT_TRUE(Observe::FindControl("Btn_Task"));
}

TEST_F(FirstCampusPlayTest, AClassroomsStaffPageHiresAndDismissesTheOfficesTeachers) {
    StartWith(20000);
    for (const char* building : {"teaching_0", "office_0"}) {
        TapInWorld(building);
        Press("Buy");
    }
    const RoleConfig& teacher = Tables().RoleConfig().at(RoleID::LaoShi);
    TapInWorld("teaching_0/classroom_0");
    Press("StaffTag");
    EXPECT_FALSE(Observe::FindControl("Dismiss").value().enabled);

    EXPECT_EQ(Paid("Hire"), teacher.guYongCost);
    // Hired from a classroom, but kept in the office's data, which is why both buildings had to be
    // bought.
    EXPECT_EQ(Data().GetBuildingData(BuildingID::Office, 0).workers, std::vector{teacher.id});
    const std::string total = "LvUpPanel/Container/StaffContent/Team/Totals/Total/Text";
    EXPECT_EQ(TextAt(total), OneDecimal(-teacher.hourCost));
    Press("Dismiss");
    EXPECT_TRUE(Data().GetBuildingData(BuildingID::Office, 0).workers.empty());
    EXPECT_EQ(TextAt(total), "0");
}

TEST_F(FirstCampusPlayTest, BadgesCountDownAndToastsHideByThemselves) {
    StartWith(0);
    const auto show = [](int seconds) {
        EventManager::OnLeftUIShow().BroadCastEvent(LeftUIName::SpeedBuff, seconds);
    };
    show(65);
    // A shorter time must not cut the running one: after a second the badge reads 65 - 1 = 64
    // seconds, 01:04, and not 00:09.
    show(10);
    EventManager::OnShowToast().BroadCastEvent("Toast", "你好");
    Run(1.1);
    EXPECT_TRUE(Sees("01:04"));
    EXPECT_TRUE(Sees("你好"));

    EventManager::OnLeftUIHide().BroadCastEvent(LeftUIName::SpeedBuff);
    // Shown in the same moment as it is hidden, so the slide out must not take the new badge with
    // it. It ends by itself after 3 seconds, within the 1.1 + 2.5 that follow.
    show(3);
    Run(1.1);
    EXPECT_TRUE(Sees("00:02")) << "shown again while it slid out";
    EXPECT_FALSE(Sees("你好"));
    Run(2.5);
    EXPECT_FALSE(At("Main/Left/SpeedBuff").IsActiveSelf());
}

TEST_F(FirstCampusPlayTest, TheTaskButtonPrefersWhatCanBeClaimedAndThenWhatCanBeDone) {
    StartWith(0);
    const auto task = [](TaskType type, int progress = 0) {
        const auto isOfType = [type](const auto& row) { return row.second.taskType == type; };
        // The search result is used unchecked, so the table needs a row of each type asked for.
        return TaskData{std::ranges::find_if(Tables().TaskConfig(), isOfType)->first, progress};
    };
    const TaskData unlock = task(TaskType::UnLockMap);
    const TaskData wait = task(TaskType::CompleteEvent);
    const TaskData build = task(TaskType::BuildBuilding);

    EXPECT_EQ(TaskButton::MostRelevant({unlock, wait, build}).id, build.id);
    EXPECT_EQ(TaskButton::MostRelevant({unlock, wait}).id, wait.id);
    // Progress 99 makes the unlocking task claimable, and it now beats the building task that won
    // above. Both unlocking tasks come from the same row, so their ids are equal.
    EXPECT_EQ(TaskButton::MostRelevant({build, task(TaskType::UnLockMap, 99)}).id, unlock.id);
}

TEST_F(FirstCampusPlayTest, ItemsCostHalfAsMuchAgainOnTheSecondCampus) {
    Json save = Staging::SaveWithoutTutorial();
    // The list of campuses counts from 0 and options.map from 1, so both lines mean the second
    // campus.
    save.Set("money", 20000.0F).Find("maps")->AsArray().at(1).Set("isUnLocked", 1);
    options.map = 2;
    Start(save);
    TapInWorld("dormitory_0/bedroom_3");
    EXPECT_EQ(Paid("CostButton"), BedCost(2) * 1.5F);
}

TEST_F(FirstCampusPlayTest, EveryItemsTextsFitTheDrawerOnBothCampuses) {
    const Json save = Staging::FullyBuiltSave();
    for (const int map : {1, 2}) {
        options.map = map;
        Start(save);
        for (const BuildingData& building : Data().GetMapData().buildings) {
            for (size_t room = 0; room < building.rooms.size(); ++room) {
                for (size_t item = 0; item < building.rooms[room].items.size(); ++item) {
                    EventManager::OnShowBagUI().BroadCastEvent(building.id, 0, room, item);
                    // One frame lets the drawer lay out its new texts before they are measured.
                    driver->RunFrames(1);
                    for (const Observe::UiNode& node : Observe::Ui()) {
                        EXPECT_FALSE(node.overflows) << node.path << ": " << node.text;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace marrowfen
