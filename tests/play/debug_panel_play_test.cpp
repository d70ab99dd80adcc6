/*
 * Presses the buttons of the debug panel and checks what each does to the save, the clock, the
 * campus and the camera. Open starts a new school and brings up the panel, and the tests then
 * compare the game's own data before and after a press. Where a change has to last, the game is
 * restarted and the data read again.
 */
#include <gmock/gmock.h>

#include "core/global.h"
#include "engine/render/camera.h"
#include "play/panel_play_test.h"
#include "progression/flying_reward.h"
#include "roles/students/student.h"

namespace marrowfen {
namespace {

using testing::Each;
using testing::Field;

class DebugPanelPlayTest : public PanelPlayTest {
protected:
    // The flag has to be set before the game starts, so it is set here for every test; the first
    // one takes it back before its own start.
    DebugPanelPlayTest() { options.runtime.debug = true; }

    void Open() {
        // Starting with no money lets the grants be checked as exact sums: 10,000 and 1,000,000
        // make 1,010,000.
        StartNewSchool(0);
        Press("Btn_Debug");
    }
    static Student& FirstStudent() {
        return dynamic_cast<Student&>(*Campus().RolesOf(RoleID::XueSheng).at(0));
    }
};

TEST_F(DebugPanelPlayTest, OnlyTheDebugFlagOffersIt) {
    options.runtime.debug = false;
    Start(Staging::SaveWithoutTutorial());
    EXPECT_TRUE(Observe::FindControl("Btn_Setting"));
    EXPECT_FALSE(Observe::FindControl("Btn_Debug"));
}

TEST_F(DebugPanelPlayTest, GrantsMoneyAndTime) {
    Open();
    Press("金币+1万");
    Press("金币+100万");
    Press("钻石+1000");
    EXPECT_EQ(Data().GetMoney(), 1'010'000);
    EXPECT_EQ(Data().GetDiamond(), 1000);

    // From 23 a jump of six hours stops at midnight instead of landing on 5, and the next one goes
    // the whole way from 0 to 6.
    for (const auto& [button, hour] : {std::pair("+1小时", 23), {"+6小时", 0}, {"+6小时", 6}}) {
        Press(button);
        EXPECT_EQ(Clock().GetCurrentHour(), hour);
    }
    // At normal speed a second is two minutes on the clock, so the three speeds have to show about
    // 20, 6 and 2 minutes past the hour.
    for (const int speed : {10, 3, 1}) {
        Press(fmt::format("{}倍速", speed));
        Clock().SetHourAndMinute(1, 0);
        Run(1);
        EXPECT_NEAR(Clock().GetCurrentMinute(), 2 * speed, 1);
    }

    Press("离线拉满");
    Press("Close");
    EXPECT_TRUE(IsShowing("OfflineProfit"));
}

TEST_F(DebugPanelPlayTest, BuildsTheCampusAndFillsItsBeds) {
    Open();
    const float stars = Data().GetStarByMap(MapID::QingBei);
    Press("已建满级");
    const float raised = Data().GetStarByMap(MapID::QingBei);
    EXPECT_GT(raised, stars);
    EXPECT_FALSE(Data().IsBuildingBuilt(BuildingID::Canteen));
    // The stars have to be the same after a restart, which shows that the raised levels were
    // saved.
    Restart();
    EXPECT_FLOAT_EQ(Data().GetStarByMap(MapID::QingBei), raised);

    Press("Btn_Debug");
    Press("全部建满");
    EXPECT_TRUE(std::ranges::all_of(Campus().GetItems(), [](const Ref<Item>& item) {
        return item->Model() && GameManager::ItemIsMaxLv(*item);
    }));
    Press("住满学生");
    // The second press finds every bed taken and must add nobody, or there would be more students
    // than beds.
    Press("住满学生");
    const int beds = Campus().GetItemPointAmount(ItemID::Chuang, RoleID::XueSheng);
    EXPECT_EQ(Data().GetMapData().students.size(), beds);
    // Saved as newcomers, with needs for the main screen and the loading tips to read.
    EXPECT_THAT(Data().GetMapData().students,
                Each(Field(&StudentData::property, StudentProperty().ToArray())));

    // The loading tips read the saved needs.
    Restart();
    EXPECT_EQ(Data().GetStarByMap(MapID::QingBei), 5);
    EXPECT_EQ(Campus().GetRegRoleAmount(RoleID::XueSheng), beds);
    EXPECT_EQ(Data().GetMapData().students.back().property, StudentProperty().ToArray());
}

TEST_F(DebugPanelPlayTest, SetsOneNeedOfEveryStudent) {
    Open();
    Press("住满学生");
    size_t need = 0;
    // The names stand in the order of the property array, and need is the index that goes with
    // them. In the third round entry 2 becomes 40 and then 200, while the other four must stay as
    // they were.
    for (const std::string name : {"清洁", "饱食", "心情", "健康", "学识"}) {
        std::vector<float> expected = FirstStudent().property.ToArray();
        // Learning is checked with its full button alone, but need still has to move on for it.
        if (name != "学识") {
            Press(name + "低");
            expected[need] = 40;
            EXPECT_EQ(FirstStudent().property.ToArray(), expected);
        }
        Press(name + "满");
        expected[need++] = 200;
        EXPECT_EQ(FirstStudent().property.ToArray(), expected);
    }
}

TEST_F(DebugPanelPlayTest, CallsTheVehiclesAndHidesTheInterface) {
    Open();
    Press("广告车");
    Press("老校长");
    Press("隐藏界面");
    EXPECT_TRUE(Observe::Ui().empty());
    // Gives the vehicles called above time to arrive, as their buttons are looked for at the end.
    Run(15);
    // The world still takes taps while the interface is hidden, and closing the panel this opens
    // leaves the main screen's buttons in view again.
    TapInWorld("bedroom_3");
    Press("LvUpPanel/Container/Close");
    EXPECT_TRUE(Observe::FindControl("Right/Car") && Observe::FindControl("Right/Schoolmaster"));
}

TEST_F(DebugPanelPlayTest, ATapOnAStudentLooksThroughTheirEyesUntilTheNextTap) {
    Start(Staging::SaveWithoutTutorial());
    Press("Btn_Debug");
    Press("OnFirstRoleSwitch");
    EXPECT_TRUE(Sees("第一人称开关\n(开)"));
    Press("Close");

    const std::vector<Observe::Target> targets = Observe::Targets();
    TapInWorld(std::ranges::find(targets, "student", &Observe::Target::kind)->path);
    Run(3);
    ASSERT_TRUE(Global::IsFirstRole());
    const Vec3 eyes = Camera::Shown()->GetNode().Position();
    // The camera follows the student closely but need not sit exactly at the node's position.
    EXPECT_LT(glm::distance(eyes, Global::FocusRole()->GetNode().Position()), 6);

    driver->Tap({270, 300});
    Run(0.5);
    EXPECT_EQ(Camera::Shown(), Camera::Main());
}

TEST_F(DebugPanelPlayTest, ClearingStartsAgainOnTheFirstCampus) {
    Start(Staging::SaveWithoutTutorial());
    const float startMoney = Data().GetMoney();
    for (const auto& [button, step] : {std::pair("清档，无引导", 99), {"清档，带引导", 1}}) {
        // Starts on the other campus, fully built, so that the first campus without its canteen
        // can only come from the clearing.
        options.map = ToInt(MapID::ChuShi);
        Start(Staging::FullyBuiltSave());
        Press("Btn_Debug");
        // Money is still on its way to the purse when the save is cleared, and none of the 777 may
        // turn up in the new one.
        FlyMoney(777);
        driver->Tap(Observe::FindControl(button)->at);
        EXPECT_TRUE(Runtime::Current().IsQuitRequested());
        Restart();
        EXPECT_EQ(Global::curMapID(), MapID::QingBei);
        EXPECT_EQ(Data().GetGuideStepId(), step);
        EXPECT_EQ(Data().GetMoney(), startMoney);
        EXPECT_FALSE(Data().IsBuildingBuilt(BuildingID::Canteen));
    }
}

}  // namespace
}  // namespace marrowfen
