// What the main screen, the top bar and the drawer tell the player as the campus changes.
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "play/panel_play_test.h"

namespace marrowfen {
namespace {

class MainScreenPlayTest : public PanelPlayTest {
protected:
    static Node& At(std::string_view path) { return Canvas::Master()->GetNode().At(path); }
    // Reads the point's own switch only, so a hidden parent does not change the answer.
    static bool HasRedPoint(std::string_view button) {
        return At("Main").At(button).At("redPoint").IsActiveSelf();
    }
    // With its tags.
    static std::string RichTextAt(const Node& node, std::string_view path) {
        return node.At(path).Get<Text>().GetText();
    }
};

TEST_F(MainScreenPlayTest, RedPointsMarkAnAffordableBuildingALowNeedAndAFreeBox) {
    const auto costOf = [](BuildingID id) {
        return GameConfigManager::instance().BuildingConfig().at(id).cost;
    };
    StartNewSchool(0);
    // One short of the price shows no point, and the next coin, which makes it exact, does.
    SetMoney(costOf(BuildingID::Teaching) - 1);
    EXPECT_FALSE(HasRedPoint("RightTop/Btns/Btn_Achieve"));
    Data().AddMoney(1);
    EXPECT_TRUE(HasRedPoint("RightTop/Btns/Btn_Achieve"));

    const auto isLow = [](std::vector<StudentData> students) {
        Data().GetMapData().students = std::move(students);
        // The students were replaced behind the game's back, so the event has to tell the button
        // to look again.
        EventManager::OnShowPropertyRedPoint().BroadCastEvent();
        return HasRedPoint("RightBottom/UIButton (3)");
    };
    const auto withMood = [](float mood) {
        return StudentData{.property = {200, 200, mood, 200, 0}};
    };
    // What counts is the average over the students: 121 / 3 is just above 40 and not low, 120 / 3
    // is exactly 40 and low. Without students there is no average and no point.
    EXPECT_FALSE(isLow({withMood(0), withMood(0), withMood(121)})) << "study does not count";
    EXPECT_TRUE(isLow({withMood(0), withMood(0), withMood(120)}));
    EXPECT_FALSE(isLow({}));

    // A running wait is shown with its label and no point. At 00:00 the label empties and the
    // point appears, while an empty time shows neither.
    for (const auto& [time, shown] : {std::pair("03:12", "03:12 免费"), {"00:00", ""}, {"", ""}}) {
        EventManager::OnCardRedPointShow().BroadCastEvent(time);
        EXPECT_EQ(RichTextAt(At("Main/RightBottom/CardButton"), "Time"), shown);
        EXPECT_EQ(HasRedPoint("RightBottom/CardButton"), time == std::string_view("00:00"));
    }
}

TEST_F(MainScreenPlayTest, EarningBarsStackCloseUpAndAreUsedAgain) {
    StartNewSchool(0);
    const Node& group = At("Main/LeftTop/EarnGroup");
    const auto placeOf = [&group](int bar) {
        return group.Child(bar).Get<Rect>().AnchoredPosition();
    };
    EventManager::OnShowEarnUI().BroadCastEvent(12.36F, "text_7");
    Run(1);
    EventManager::OnShowEarnUI().BroadCastEvent(-12.34F, "text_8");
    Run(1);
    EXPECT_TRUE(Sees("+12.4") && Sees("-12.3"));
    EXPECT_EQ(placeOf(0), Vec2(0, 0));
    EXPECT_EQ(placeOf(1), Vec2(0, -45));
    // The first bar is now 3.3 seconds old and has slid out to the left. The second, at 2.3
    // seconds, is still there and has moved up from -45 to 0.
    Run(1.3);
    EXPECT_EQ(placeOf(0), Vec2(-400, 0));
    EXPECT_EQ(placeOf(1), Vec2(0, 0));

    // The third bar takes over the one that slid out, so the group does not grow.
    EventManager::OnShowEarnUI().BroadCastEvent(1.0F, "text_7");
    EXPECT_EQ(group.ChildCount(), 2);
}

TEST_F(MainScreenPlayTest, TheTopBarRollsToItsFiguresWithinASecond) {
    StartNewSchool(100);
    Run(1.1);
    Data().AddMoney(900);
    Data().AddDiamond(7);
    Run(0.15);
    EXPECT_GT(NumberAt("Top/Money/Text"), 100);
    EXPECT_LT(NumberAt("Top/Money/Text"), 1000);
    // Makes 1.1 seconds since the money came, so the roll that was still between 100 and 1000 must
    // have ended.
    Run(0.95);
    EXPECT_EQ(TextAt("Top/Money/Text"), "1000");
    EXPECT_EQ(NumberAt("Top/Diamond/Text"), Data().GetDiamond());
    EXPECT_EQ(TextAt("Top/Money/Earn/Text"), OneDecimal(Clock().GetNetEarn()));
}

TEST_F(MainScreenPlayTest, TheDrawerPromisesWhatTheNextLevelBrings) {
    const auto earning = [] {
        return RichTextAt(*At("LvUpPanel").FindDescendant("ChildPropertyBg"), "Money/Text");
    };
    StartNewSchool(1e7);
    const ItemConfig& bed = GameConfigManager::instance().ItemConfig().at(ItemID::Chuang);
    TapInWorld("dormitory_0/bedroom_3");
    Press("Content/2");

    float now = 0;
    for (int level = 1; level <= bed.TopLevel(); ++level) {
        // The drawer shows the present figure and the gain. With prices of 10 and 15 it reads 0
        // and +10, then 10 and +5, and at the top level only 15 without a button.
        const float next = bed.Level(level).price;
        EXPECT_EQ(earning(), fmt::format("{} <color=#00FF00>+{}</color>", OneDecimal(now),
                                         OneDecimal(next - now)));
        Press("CostButton");
        now = next;
    }
    EXPECT_EQ(earning(), OneDecimal(now));
    EXPECT_FALSE(Observe::FindControl("CostButton"));
}

}  // namespace
}  // namespace marrowfen
