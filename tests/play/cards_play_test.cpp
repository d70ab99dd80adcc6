/*
 * Buys, earns and waits for card boxes through the interface, and checks what the save holds
 * afterwards against the config tables. Most tests start from a save with a known number of
 * diamonds, go to the boxes, open one with TapFast and turn its cards. Chips then tells how many
 * cards were credited in all, and the diamonds tell how often a box was paid for. Buttons are
 * often tapped several times in a row, or the game is left half-way, because a box must be charged
 * and credited once whatever the player does.
 */
#include <array>
#include <map>

#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "progression/cards/card_box.h"
#include "services/adverts/ad_manager.h"
#include "support/play_test.h"

namespace marrowfen {
namespace {

class CardsPlayTest : public PlayTest {
protected:
    // Has to cover three openings of box 1, which one test pays for in a row, and yet be too
    // little for box 3, which another test tries in vain to buy.
    static constexpr int kDiamonds = 200;

    static GameDataManager& Data() { return GameDataManager::instance(); }
    static const CardBoxConfig& Box(int id) {
        return GameConfigManager::instance().CardBoxConfigDic().at(id);
    }
    static const CardBoxData& BoxRecord(int id) { return Data().GetData().CardBoxSaveDic.at(id); }

    // Every chip that the save has been given, those spent on levels too.
    static int Chips() {
        int chips = 0;
        for (const auto& [id, card] : Data().GetData().CardSaveDic) {
            const int factor = GameConfigManager::instance().CardConfigDic().at(id).chipFactor;
            chips += card.curChip;
            // A card at level 2 with 3 chips left counts as 3 plus the chips for levels 0 and 1,
            // so chips do not drop out of the sum when a card levels up.
            for (int lv = 0; lv < card.curLv; ++lv) {
                chips += CardSystem::GetCurLvTotalChip(lv, factor);
            }
        }
        return chips;
    }

    static Json Save() {
        Json save = Staging::SaveWithoutTutorial();
        save.Set("diamond", kDiamonds);
        save.Set("lastLoginDate", "2026/3/2");
        return save;
    }

    // Begins from the main screen, so it is needed again after each new start. TurnAllAndLeave
    // ends back at the boxes, where the next one can be tapped at once.
    void GoToBoxes() {
        Press("CardButton");
        Press("获取卡牌");
    }

    // The place is looked up once and all the taps go there, even if the first has already changed
    // what lies under it. That is how the tests show that an impatient player pays or opens just
    // once.
    void TapFast(std::string_view control, int times) {
        RunUntil([=] { return Observe::FindControl(control).has_value(); }, 5);
        // Its pop-up may still be scaling in.
        Run(0.4);
        const Vec2 at = Observe::FindControl(control)->at;
        for (int i = 0; i < times; ++i) {
            driver->Tap(at);
        }
    }

    // Needs an opening that is under way, since TapFast waits for the button that turns all the
    // cards. The messages have to be skipped before the button that takes the cards is pressed.
    void TurnAllAndLeave() {
        TapFast("一键开卡", 3);
        RunUntil([] { return IsShowing("CardItemMessage"); }, 2);
        TapFast("跳过", 1);
        Press("收下");
    }
};

TEST_F(CardsPlayTest, ABoxIsPaidForOnceAndItsCardsComeWhenAllAreTurned) {
    Start(Save());
    GoToBoxes();
    Press("Box3/CostButton");
    // Even a click that slips past the grey button buys nothing.
    Shared<Scenes>()
        .All<CardBox>(Inactive::Include)
        .front()
        ->GetNode()
        .FindDescendant("Box3")
        ->At("CostButton")
        .Get<Button>()
        .onClick.Emit();
    // As long as the paid opening further down is given to show its cards, so a box opened by
    // mistake would be on the screen by now.
    Run(3);
    EXPECT_FALSE(IsShowing("DrawCards"));
    EXPECT_EQ(Data().GetDiamond(), kDiamonds);
    TapFast("Box1/CostButton", 4);
    EXPECT_EQ(Data().GetDiamond(), kDiamonds - Box(1).costCount);

    RunUntil([] { return IsShowing("DrawCards"); }, 3);
    Run(0.5);
    // Tried while the cards are still face down: the draw has to stay open, or the loop below
    // finds no cards to turn.
    Press("收下");
    // The list is a snapshot from before the first card is turned, so each card is tapped where it
    // lay then.
    for (const Observe::UiNode& node : Observe::Ui()) {
        if (node.control && node.path.ends_with("CardItem/Button")) {
            // Checked before each tap, the last one included: turning some of the cards credits
            // none of them.
            EXPECT_EQ(Chips(), 0);
            driver->Tap(node.at);
            Run(0.6);
        }
    }
    EXPECT_EQ(Chips(), Box(1).totalCount);
    EXPECT_TRUE(Sees("LV.0 - LV."));
    // Nothing is tapped here, so the message has to go away by itself.
    RunUntil([] { return !IsShowing("CardItemMessage"); }, 6);
    Press("收下");
    Press("Close");
    EXPECT_TRUE(CardSystem::CardIsOpen());
    Press("Close");
    EXPECT_FALSE(CardSystem::CardIsOpen());

    // Starts again without handing in a save, so the same totals show that both the payment and
    // the cards were stored.
    Start();
    EXPECT_EQ(Chips(), Box(1).totalCount);
    EXPECT_EQ(Data().GetDiamond(), kDiamonds - Box(1).costCount);
}

TEST_F(CardsPlayTest, LeavingBeforeTheCardsAreTurnedCreditsThemOnce) {
    Start(Save());
    GoToBoxes();
    TapFast("Box1/CostButton", 1);
    // Leaves after paying and before any card is turned. If leaving credits the cards, turning
    // them after the return must not do so again: the sum is one box, not two.
    driver->Pause();
    driver->Resume();
    TurnAllAndLeave();
    EXPECT_EQ(Chips(), Box(1).totalCount);

    TapFast("Box1/CostButton", 1);
    // This time the cards are never turned, and the second box has to be found in the save by the
    // next start.
    driver->Pause();
    Start();
    EXPECT_EQ(Chips(), 2 * Box(1).totalCount);

    GoToBoxes();
    TapFast("Box1/CostButton", 1);
    RunUntil([] { return IsShowing("DrawCards"); }, 3);
    Restart();
    EXPECT_EQ(Chips(), 3 * Box(1).totalCount);
    EXPECT_EQ(Data().GetDiamond(), kDiamonds - 3 * Box(1).costCount);
}

TEST_F(CardsPlayTest, WatchedAdvertsOpenABoxUpToItsDailyLimit) {
    Start(Save());
    GoToBoxes();
    // The day away at the end has to be enough for the box's first wait, so the test stops here if
    // the table asks for another.
    ASSERT_EQ(Box(3).time[0], 1);
    for (int watched = 1; watched <= Box(3).costAdCount; ++watched) {
        RunUntil([] { return AdManager::GetInstance().IsRewardLoaded(); }, 5);
        // Two taps in a row may count as one advert only: the record has to reach exactly the
        // number watched so far, and the log below has to show one ending for each.
        TapFast("Box3/AdButton", 2);
        RunUntil([=] { return BoxRecord(3).curAdCount == watched; }, 40);
    }
    EXPECT_EQ(Logged("事件类型=velmora_game_show_end"), Box(3).costAdCount);
    EXPECT_EQ(Logged("物品_卡牌12"), 2 * Box(3).costAdCount);
    TapFast("Box3/AdButton", 3);
    TurnAllAndLeave();
    EXPECT_EQ(Chips(), Box(3).totalCount);
    EXPECT_EQ(Data().GetDiamond(), kDiamonds);
    EXPECT_TRUE(Sees("明日可领"));

    driver->Away(24 * 3600);
    // Launch returns before loading is over, so the index can still be seen as it was saved, at 1,
    // before the new day sets it back to 0.
    Launch();
    EXPECT_EQ(BoxRecord(3).curTimerIndex, 1);
    RunUntil([] { return BoxRecord(3).curTimerIndex == 0; }, 5);
}

TEST_F(CardsPlayTest, AnAdvertThatIsNotWatchedCountsForNothingAndCanBeTriedAgain) {
    for (const AdvertEnding ending :
         {AdvertEnding::Skip, AdvertEnding::Error, AdvertEnding::None}) {
        options.adverts = ending;
        Start(Save());
        GoToBoxes();
        Run(2);
        Press("Box1/AdButton");
        // Holds for the advert without any ending too: the game has to give up waiting for it, or
        // the button would stay of no use.
        RunUntil([] { return !AdManager::GetInstance().IsWaiting(); }, 40);
        Run(4);
        EXPECT_EQ(BoxRecord(1).curAdCount, 0);
        EXPECT_TRUE(Observe::FindControl("Box1/AdButton").value().enabled);
    }
    // Counted over all three rounds: two of the three endings are logged as failures.
    EXPECT_EQ(Logged(R"("result": "失败")"), 2);
}

TEST_F(CardsPlayTest, TheFreeBoxOpensAfterItsWait) {
    Start(Save());
    // Leaves 8 seconds of the wait, whatever its length. That is long enough to press the button
    // too early and short enough to end within the 10 seconds allowed below.
    Data().GetData().CardBoxSaveDic.at(4).curTimer = Box(4).time[0] - 8;
    GoToBoxes();
    Press("Box4/AdButton");
    EXPECT_TRUE(Sees("后免费"));
    EXPECT_EQ(BoxRecord(4).curTimerIndex, 0);
    RunUntil([] { return !Sees("后免费"); }, 10);
    TapFast("免费领取", 3);
    TurnAllAndLeave();
    EXPECT_EQ(Chips(), Box(4).totalCount);
    EXPECT_TRUE(Sees("后免费"));
}

// Box after box, as the turned cards show them: every opening keeps its guarantees, and a box
// without any draws its rarities by its odds.
TEST_F(CardsPlayTest, OpenedBoxesFollowTheirOddsAndKeepTheirGuaranteesSlow) {
    struct Openings {
        int box;
        int count;
    };
    constexpr std::array kOpenings{Openings{1, 200}, Openings{3, 40}};
    // The table tells the prices.
    Launch();
    int diamonds = 0;
    // The sum is exact, 200 times the price of box 1 and 40 times that of box 3, so a balance of 0
    // at the end means that no opening was free or charged twice.
    for (const auto [id, count] : kOpenings) {
        diamonds += count * Box(id).costCount;
    }
    Start(Save().Set("diamond", diamonds));
    GoToBoxes();
    // The screen shows a card's name but the odds go by rarity, so the names lead back to the
    // table. Two cards of one name would be counted under the rarity of the later one.
    std::map<std::string, CardRarity> rarityOf;
    for (const auto& [id, card] : GameConfigManager::instance().CardConfigDic()) {
        rarityOf[card.name] = card.type;
    }
    for (const auto [id, openings] : kOpenings) {
        SCOPED_TRACE(id);
        const CardBoxConfig& box = Box(id);
        std::array<int, 3> drawn{};
        for (int opening = 0; opening < openings; ++opening) {
            TapFast(fmt::format("Box{}/CostButton", id), 1);
            RunUntil([] { return IsShowing("DrawCards"); }, 5);
            TapFast("一键开卡", 1);
            RunUntil([] { return IsShowing("CardItemMessage"); }, 2);
            std::array<int, 3> shown{};
            for (const Observe::UiNode& node : Observe::Ui()) {
                // The path keeps out card names that other panels may show at the same time.
                if (node.path.find("/DrawCards/") != std::string::npos &&
                    node.path.ends_with("Text_CardName")) {
                    ++shown.at(ToInt(rarityOf.at(node.text)));
                }
            }
            ASSERT_EQ(shown[0] + shown[1] + shown[2], box.totalCount);
            EXPECT_GE(shown[1], box.xiYouCount);
            EXPECT_GE(shown[2], box.shiShiCount);
            for (size_t rarity = 0; rarity < shown.size(); ++rarity) {
                drawn.at(rarity) += shown.at(rarity);
            }
            TapFast("跳过", 1);
            Press("收下");
        }
        // Guaranteed cards push the shares away from the odds, so boxes that have any are held to
        // their minimums alone.
        if (box.xiYouCount == 0 && box.shiShiCount == 0) {
            const int weights = box.odds[0] + box.odds[1] + box.odds[2];
            for (size_t rarity = 0; rarity < drawn.size(); ++rarity) {
                // Odds of 70, 20 and 10, for example, have a sum of 100, and the first share
                // passes from 0.66 to 0.74. The casts keep both divisions from being cut down to
                // whole numbers.
                EXPECT_NEAR(static_cast<double>(drawn.at(rarity)) / (openings * box.totalCount),
                            static_cast<double>(box.odds.at(rarity)) / weights, 0.04)
                    << rarity;
            }
        }
    }
    EXPECT_EQ(Data().GetDiamond(), 0);
}

TEST_F(CardsPlayTest, ADrawnCardLevelsUpAndCutsThePriceItNames) {
    Launch();
    // Leaves the card that makes buildings cheaper as the only one there is to draw.
    Json cards = Resources::Read("Config/cardConfig");
    std::erase_if(cards.AsArray(), [](const Json& card) { return card["name"] != "基建狂魔"; });
    Json boxes = Resources::Read("Config/cardBoxConfig");
    // All the weight goes to the last rarity, which has to be that of the card kept above.
    boxes.AsArray()[0].Set("odds", Json::Array{0, 0, 1});
    options.save = Save().Dump();
    Launch();
    // The tables are swapped after the launch and before loading ends, so that the game loads
    // these.
    Resources::Provide("Config/cardConfig", cards);
    Resources::Provide("Config/cardBoxConfig", boxes);
    RunUntil(Observe::IsLoaded, 30);

    GoToBoxes();
    Press("Box1/CostButton");
    TurnAllAndLeave();
    Press("Close");
    Press("史诗");
    Press("CardItem/Button");
    EXPECT_TRUE(Sees("2级") && Sees("-11%"));
    Press("Close");
    Press("Close");

    const float before = Data().GetMoney();
    TapInWorld("teaching_0");
    Press("Buy");
    const float price =
        GameConfigManager::instance().BuildingConfig().at(BuildingID::Teaching).cost;
    EXPECT_TRUE(Data().IsBuildingBuilt(BuildingID::Teaching));
    // The table's cost is the full price and the card takes 11% off: a building of 1000 would cost
    // 890.
    EXPECT_NEAR(before - Data().GetMoney(), price * 0.89F, 0.01);
}

}  // namespace
}  // namespace marrowfen
