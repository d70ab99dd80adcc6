/*
 * Plays the school's panels as a player would: a test starts a school, presses controls by their
 * path or visible words, and compares the labels with the game data behind them. Purchases that
 * only set the stage go through the fixture's Build, while those under test go through the
 * buttons. Clock and money are shared by every panel, so tests fix both before they read a figure
 * that depends on them. Expected amounts come from the configuration or from other labels where
 * possible, so that rebalancing the game does not break the tests.
 */
#include "data/config/game_config_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/progress_bar.h"
#include "play/panel_play_test.h"
#include "roles/students/student.h"

namespace marrowfen {
namespace {

constexpr const char* kStaffButton = "UIButton (2)";
// Opens the same popup as kNeedsButton, GuanLi, but on another page, so the popup's name alone
// does not tell which of the two was pressed.
constexpr const char* kReportButton = "UIButton (1)";
constexpr const char* kNeedsButton = "UIButton (3)";

class PanelsPlayTest : public PanelPlayTest {
protected:
    static const RoleConfig& Teacher() {
        return GameConfigManager::instance().RoleConfig().at(RoleID::LaoShi);
    }
    // For state that has no text to read, such as how full a bar is. The named node has to be in
    // the scene already, so open the panel first.
    template <class T>
    static T& Widget(std::string_view name, std::string_view path = ".") {
        return Shared<Scenes>().Find(name)->At(path).Get<T>();
    }

    // What the turn of the hour does to the money.
    float NextHoursPay() {
        // Jumps to the last minute of the current hour and lets the clock run over the edge.
        // Testing only that the hour differs makes this work at 23 as well, where the next hour is
        // 0.
        const int hour = Clock().GetCurrentHour();
        Clock().SetHourAndMinute(hour, 59);
        float before = 0;
        RunUntil(
            [&] {
                // Follows the money while the old hour lasts and keeps the last amount seen once
                // it has turned. Income earned within that last minute is thus left out of the
                // difference.
                before = Clock().GetCurrentHour() == hour ? Data().GetMoney() : before;
                return Clock().GetCurrentHour() != hour;
            },
            1);
        return Data().GetMoney() - before;
    }

    // Recognises the room by its configured name, so it proves the kind of room and not which one
    // of several. It closes the drawer again, leaving the menu free for the next press.
    void ExpectDrawerOn(RoomID room) {
        const std::string& name = GameConfigManager::instance().RoomConfig().at(room).name;
        EXPECT_TRUE(Observe::PopupNames().empty());
        EXPECT_TRUE(Observe::IsDrawerOpen() && Sees(name)) << name;
        Press("LvUpPanel/Container/Close");
    }
};

TEST_F(PanelsPlayTest, EveryMenuButtonOpensAPopupThatFitsAndCloses) {
    options.runtime.debug = true;
    const std::pair<const char*, const char*> buttons[] = {
        {"Btn_Task", "Task"},
        {"Btn_Achieve", "GuanLi"},
        {"Btn_Map", "Map"},
        {"Btn_Setting", "Setting"},
        {"Btn_Debug", "DebugPanel"},
        {"Clock", "Schedule"},
        {kReportButton, "GuanLi"},
        {kNeedsButton, "GuanLi"},
        {kStaffButton, "ZhaoMuYuanGong"},
        {"CardButton", "CardBag"},
        {"LeftBottom/DoubleIncome", "DoubleIncome"},
    };
    for (const Json& save : {Staging::SaveWithoutTutorial(), Staging::FullyBuiltSave()}) {
        Start(save);
        for (const auto& [button, popup] : buttons) {
            Press(button);
            // Comparing the whole list also catches a popup left open by the button before. Three
            // buttons lead to GuanLi, hence the button's name in the message.
            EXPECT_EQ(Observe::PopupNames(), std::vector<std::string>{popup}) << button;
            for (const Observe::UiNode& node : Observe::Ui()) {
                EXPECT_FALSE(node.overflows) << node.path;
            }
            Press("Close");
        }
        Kill();
        // Takes effect at the next Start, so the first save runs on the default map and the fully
        // built one on this map.
        options.map = ToInt(MapID::ChuShi);
    }
}

TEST_F(PanelsPlayTest, HiringTakesTheFeeAndFillsOnlyThePlacesThereAre) {
    StartNewSchool(0);
    Press(kStaffButton);
    EXPECT_EQ(TextAt("0/GuYongBtn/Content/WordText"), "需要\n教师办公室");
    EXPECT_FALSE(Observe::FindControl("0/JieGuBtn"));
    Press("Close");

    Build(BuildingID::Office);
    const int places = Data().GetBuildingAboutWorkers(Teacher()).sumWorker;
    // One coin short of the fee, with nobody employed yet: both buttons have to be there, yet
    // disabled. The missing coin then arrives while the panel is open, so the hire button must
    // follow the money without being reopened.
    SetMoney(Teacher().guYongCost - 1);
    Press(kStaffButton);
    EXPECT_FALSE(Shown("0/GuYongBtn").enabled || Shown("0/JieGuBtn").enabled);
    Data().AddMoney(1);
    Press("0/GuYongBtn");
    EXPECT_EQ(Data().GetMoney(), 0);
    EXPECT_EQ(TextAt("Staff/Figure"), fmt::format("1 / {}", places));
    EXPECT_EQ(NumberAt("Wages/Figure"), Teacher().hourCost);

    SetMoney(10000);
    // One place is already filled and the loop taps once more than there are places. With 3 places
    // that makes 4 taps, of which only 2 may hire; the money is raised first so that the places
    // set the limit.
    for (int tap = 0; tap <= places; ++tap) {
        driver->Tap(Shown("0/GuYongBtn").at);
    }
    EXPECT_EQ(Data().GetWorkerNumById(RoleID::LaoShi), places);
    // Read after the last hiring, so that the final check shows a dismissal neither refunds nor
    // charges anything.
    const float money = Data().GetMoney();
    Press("0/JieGuBtn");
    EXPECT_EQ(Data().GetWorkerNumById(RoleID::LaoShi), places - 1);
    EXPECT_EQ(TextAt("0/Portrait/Count/Text"), fmt::format("{}/{}", places - 1, places));
    EXPECT_EQ(Data().GetMoney(), money);
}

TEST_F(PanelsPlayTest, TheReportSaysWhatTheNextHourPaysOrCharges) {
    Start(Staging::FullyBuiltSave());
    RunUntil([] { return Campus().GetRegRoleAmount(RoleID::XueSheng) >= 2; }, 90);
    // Late enough that those still queueing to register have done so or gone.
    Clock().SetHourAndMinute(23, 0);
    Run(100);
    SetMoney(1000);
    // With double income running, the page and the real payment have to agree on the doubling too.
    Data().SetDoubleIncomeTime(1000);
    Press(kReportButton);
    // A gain stands under zhengshouyi and a loss under fushouyi, used further down. Shown fails if
    // nothing is visible at the path, so reading the number also proves that the right one is up.
    const float net = NumberAt("zhengshouyi/money/Text");
    const float wages = NumberAt("cost_text_group/Text");
    // The wages are added, not subtracted, because their label carries a minus sign of its own.
    EXPECT_NEAR(NumberAt("detail_2/money/Text") + NumberAt("detail_3/money/Text") + wages, net,
                0.2);
    EXPECT_NEAR(NextHoursPay(), net, 0.1);

    Press("员工开支");
    float rows = 0;
    // Walks the list's nodes instead of the visible texts, so that rows scrolled out of view count
    // towards the sum.
    for (const Node* row : Shared<Scenes>().Find("scrollView")->At("Content").Children()) {
        rows += std::stof(row->At("money/Text").Get<Text>().GetText());
    }
    EXPECT_EQ(rows, wages);

    StartNewSchool(1000);
    Build(BuildingID::Office);
    // Written straight into the building's record, past the fee and the number of places, to make
    // wages outweigh whatever a new school earns.
    Data().GetBuildingData(BuildingID::Office, 0).workers.assign(20, RoleID::LaoShi);
    Press(kReportButton);
    const float loss = NumberAt("fushouyi/money/Text");
    EXPECT_LT(loss, 0);
    EXPECT_NEAR(NextHoursPay(), loss, 0.1);
}

TEST_F(PanelsPlayTest, TheBuildingsPageSellsTheFirstThatIsNotBuilt) {
    StartNewSchool(0);
    Press("Btn_Achieve");
    EXPECT_EQ(TextAt("0/bg/middle_group/name"), "教学楼");
    EXPECT_FALSE(Shown("0/bg/right_group/CostBtn").enabled);
    // Sets the money to exactly the price shown, so a balance of 0 after buying proves that the
    // price charged is the price told. The leading slash keeps the ending from matching a row such
    // as 10.
    SetMoney(NumberAt("/0/bg/right_group/CostBtn/Content/Price/Label"));
    Press("0/bg/right_group/CostBtn");
    Press("Buy");
    EXPECT_TRUE(Data().IsBuildingBuilt(BuildingID::Teaching));
    EXPECT_EQ(Data().GetMoney(), 0);

    // With the last dormitory bought out of turn, counting the built ones points at a built one.
    const auto last = static_cast<int>(Data().GetBuildingsData(BuildingID::Dormitory).size()) - 1;
    // Leaves out only the last dormitory but one. With three of them, 0 and 2 are built and 1 is
    // not: the label reads 2/3, and the page must sell number 1, though a count of 2 points at
    // number 2.
    for (const Ref<Building>& building : Campus().GetBuildings()) {
        if (building->id != BuildingID::Dormitory || building->index != last - 1) {
            Build(building->id, building->index);
        }
    }
    SetMoney(1e7);
    Press("Btn_Achieve");
    EXPECT_EQ(TextAt("/0/bg/left_group/TextBg/Text"), fmt::format("{}/{}", last, last + 1));
    EXPECT_FALSE(Observe::FindControl("1/bg/right_group/CostBtn"));
    Press("0/bg/right_group/CostBtn");
    Press("Buy");
    EXPECT_TRUE(Data().GetBuildingData(BuildingID::Dormitory, last - 1).IsBuilt());
}

TEST_F(PanelsPlayTest, TheNeedsPageShowsTheAverageAndLeadsToTheRemedy) {
    const auto fill = [](const char* row) {
        return Widget<Image>(row, "progressFrame/progress").Fill();
    };
    Start(Staging::SaveWithoutTutorial());
    Press(kNeedsButton);
    // With no student registered there is nothing to average, and the bar has to be empty.
    EXPECT_EQ(fill("PropertyItem_0"), 0);
    Press("PropertyItem_1/Container_Btn/Btn");
    ExpectDrawerOn(RoomID::BedRoom);

    RunUntil([] { return Campus().GetRegRoleAmount(RoleID::XueSheng) == 1; }, 90);
    for (const Ref<RoleBase>& role : Campus().RolesOf(RoleID::XueSheng)) {
        auto& student = dynamic_cast<Student&>(*role);
        // Only registered students may count: 50 of 200 fills a quarter of the bar. A single
        // unregistered one at 200 would lift the average to 125 and the bar to 0.625.
        student.property.Satiety = student.IsRegistered ? 50 : 200;
    }
    Press(kNeedsButton);
    EXPECT_FLOAT_EQ(fill("PropertyItem_0"), 0.25F);
    Press("去食堂");
    EXPECT_TRUE(IsShowing("NewBuilding") && Sees("食堂"));
    Press("Close");

    // A building without the room is not offered a second time.
    Data().GetRoomData(BuildingID::Clinic, 0, 0)->isBuilt = 0;
    Build(BuildingID::Clinic);
    Press(kNeedsButton);
    Press("去看病");
    Run(2);
    const Vec3 site = Campus().GetRoom(BuildingID::Clinic, 0, 0)->FocusTransform->Position();
    EXPECT_TRUE(Observe::PopupNames().empty() && !Observe::IsDrawerOpen());
    // The middle of the view has to lie near the room's site, since here the remedy is shown by
    // moving the camera and not by a popup or drawer. The two seconds before give it time to
    // travel.
    EXPECT_LT(glm::distance(Camera::Main()->GroundPoint(Vec2(0.5F)), site), 5);
}

TEST_F(PanelsPlayTest, TheReportsListsLeadToTheirRoomsAndToHiring) {
    StartNewSchool(0);
    Build(BuildingID::Office);
    Build(BuildingID::Dormitory, 1);
    // The second dormitory's extra bedroom has no counterpart in the first.
    EventManager::OnRoomCreate().BroadCastEvent(BuildingID::Dormitory, 1, 4);
    Press(kReportButton);
    EXPECT_EQ(TextAt("0/time_bg/time"), "6:00 - 22:00");
    EXPECT_NEAR(NumberAt("1/money/Text"), NumberAt("detail_2/money/Text"), 0.1);
    Press("1/Container_Btn/Btn");
    ExpectDrawerOn(RoomID::DormitoryAdministratorRoom);

    Press(kReportButton);
    Press("寝室收入");
    EXPECT_TRUE(Sees("寝室101") && Sees("寝室202") && Sees("寝室203"));
    // Rows count from 0, so this is the third bedroom listed.
    Press("2/Container_Btn/Btn");
    ExpectDrawerOn(RoomID::BedRoom);

    Press(kReportButton);
    Press("员工开支");
    EXPECT_EQ(TextAt("0/time_bg/time"), "9:00 - 17:00");
    Press("0/Container_Btn/Btn");
    EXPECT_EQ(Observe::PopupNames(), std::vector<std::string>{"ZhaoMuYuanGong"});
}

TEST_F(PanelsPlayTest, TheTimetableFollowsTheClock) {
    StartNewSchool(0);
    // The minutes count from the start of the activity, even across midnight: 1:30 is 150 minutes
    // after 23:00, and 13:30 is 90 after 12:00.
    const struct {
        int hour;
        const char* activity;
        const char* hours;
        float minutesGone;
    } moments[] = {{1, "睡觉", "23:00 - 06:00", 150},
                   {7, "吃饭", "07:00 - 09:00", 30},
                   {13, "吃饭", "12:00 - 14:00", 90}};
    Press("Clock");
    EXPECT_EQ(TextAt("/1/time_bg/Text"), "07:00 - 09:00");
    EXPECT_EQ(TextAt("/2/time_bg/Text"), "07:00 - 21:00");
    for (const auto& moment : moments) {
        Clock().SetHourAndMinute(moment.hour, 30);
        // Gives the open panel time to refresh. The clock moves on meanwhile, which the tolerance
        // of 2 minutes below allows for.
        Run(0.6);
        EXPECT_EQ(TextAt("Doing/Name"), moment.activity);
        EXPECT_EQ(TextAt("Current/time_bg/Text"), moment.hours);
        EXPECT_NEAR(Widget<ProgressBar>("TimeBar").Value(), moment.minutesGone, 2);
    }
}

TEST_F(PanelsPlayTest, TheSwitchesHoldAcrossARestartFromTheFirstFrameOn) {
    // Full volume, 0 decibels, counts as heard; a group at any other level counts as switched off.
    const auto isHeard = [](const char* group) {
        return Shared<AudioMixer>().GroupDecibels(group) == 0;
    };
    Start(Staging::SaveWithoutTutorial());
    Press("Btn_Setting");
    Press("复制");
    EXPECT_EQ("did: " + Shared<Device>().Clipboard(), TextAt("Did"));
    Press("Music/Switch");
    EXPECT_TRUE(!isHeard("Music") && isHeard("Sound"));
    Press("Sound/Switch");

    Launch();
    bool wasHeard = false;
    driver->RunFrames(1);
    RunUntil(
        [&] {
            // Collects over all polls until loading is done, so one audible moment is enough to
            // fail.
            wasHeard |= isHeard("Music") || isHeard("Sound");
            return Observe::IsLoaded();
        },
        60);
    EXPECT_FALSE(wasHeard);

    Press("Btn_Setting");
    // Leaves the two switches in different positions, so that the restart shows each is stored on
    // its own and neither merely falls back to a default.
    Press("Music/Switch");
    Restart();
    EXPECT_TRUE(isHeard("Music") && !isHeard("Sound"));
}

}  // namespace
}  // namespace marrowfen
