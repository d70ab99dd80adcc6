/*
 * Checks the rules around cards: how draws are shared out, how owed cards are credited, when the
 * free box opens, when box counts reset and how bonuses are worded. The fixture supplies five
 * cards and one box, small enough for expected values to be worked out by hand. Random draws are
 * judged by counting many of them against a tolerance, so changing a draw count means changing its
 * tolerance too. The last test leaves that small config aside and draws from the boxes RuntimeTest
 * runs with.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/time_util.h"
#include "data/config/game_config_manager.h"
#include "data/owed_rewards.h"
#include "data/small_school.h"
#include "progression/cards/card_draw.h"
#include "progression/cards/card_look.h"
#include "progression/cards/free_box.h"

namespace marrowfen {
namespace {

using namespace CardSystem;
using testing::ElementsAre;
using testing::FieldsAre;

class CardTest : public SmallSchoolTest {
protected:
    CardTest() {
        // Type 0 holds weights 3, 0 and 1, so within it card 1 is drawn three times as often as
        // card 3, and card 2 not at all.
        Provide("cardConfig", R"([
            {"id": 1, "type": 0, "probWeight": 3, "chipFactor": 2},
            {"id": 2, "type": 0, "probWeight": 0, "chipFactor": 2},
            {"id": 3, "type": 0, "probWeight": 1, "chipFactor": 2},
            {"id": 4, "type": 1, "probWeight": 1, "chipFactor": 1},
            {"id": 5, "type": 2, "probWeight": 1, "chipFactor": 1}])");
        // The two times are waits in seconds, one for each free box of the day.
        Provide("cardBoxConfig", R"([{"id": 4, "type": 3, "time": [3, 61]}])");
    }

    static std::array<int, 3> Rarities(const CardList& cards) {
        std::array<int, 3> counts{};
        for (const CardConfig& card : cards) {
            ++counts.at(ToInt(card.type));
        }
        return counts;
    }

    // Saves the time after each frame instead of once at the end, so the countdown moves in steps
    // of one frame. The cast drops a part of a frame.
    void RunTimer(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            RunFrames(1);
            SaveTimeSinceStart();
        }
    }
};

TEST_F(CardTest, FrequenciesFollowTheOddsAndTheWeights) {
    constexpr int kDraws = 20'000;
    std::map<int, double> shares;
    for (const CardConfig& card : DrawCards({.totalCount = kDraws, .odds = {80, 15, 5}})) {
        shares[card.id] += 1.0 / kDraws;
    }
    // The odds give normal cards 80 in 100, and card 1 has 3/4 of their weight: 0.8 * 3/4 = 0.6.
    // Card 3 gets 0.8 * 1/4 = 0.2. Each tolerance is between three and four standard deviations at
    // 20,000 draws.
    EXPECT_NEAR(shares[1], 0.6, 0.012);
    EXPECT_EQ(shares[2], 0);
    EXPECT_NEAR(shares[3], 0.2, 0.01);
    EXPECT_NEAR(shares[4], 0.15, 0.01);
    EXPECT_NEAR(shares[5], 0.05, 0.005);
}

TEST_F(CardTest, GuaranteesRaiseOnlyNormalSlots) {
    const auto draw = [](int rare, int epic, std::vector<int> odds) {
        return DrawCards(
            {.totalCount = 5, .xiYouCount = rare, .shiShiCount = epic, .odds = std::move(odds)});
    };
    // Odds of {1, 0, 0} draw five normal cards, which the guarantees then raise. Four rares leave
    // one normal slot, so of three promised epics one is given. With no normal card drawn, the
    // promised epic is dropped and the five rares stay.
    EXPECT_THAT(Rarities(draw(1, 0, {1, 0, 0})), ElementsAre(4, 1, 0));
    EXPECT_THAT(Rarities(draw(4, 3, {1, 0, 0})), ElementsAre(0, 4, 1));
    EXPECT_THAT(Rarities(draw(1, 1, {0, 1, 0})), ElementsAre(0, 5, 0));
    int rareFirst = 0;
    for (int i = 0; i < 1000; ++i) {
        rareFirst += draw(1, 0, {1, 0, 0})[0].type == CardRarity::Rare ? 1 : 0;
    }
    // The raised slot is picked at random, so it is the first of five in about 1000 / 5 = 200
    // draws.
    EXPECT_NEAR(rareFirst, 200, 45);
}

TEST_F(CardTest, OwedCardsAreCreditedOnceAndStillGetTheirSheets) {
    const auto& table = GameConfigManager::instance().CardConfigDic();
    const CardList cards{table.at(1), table.at(4), table.at(1), table.at(1)};
    OweCards(cards);
    EXPECT_EQ(OwnedCard(1), nullptr);
    SettleOwed();
    // The cards are already settled here, so collecting them builds the sheets without crediting
    // them again. Three copies of card 1 share one sheet, which makes two sheets for four cards.
    const std::vector<CardItemStruct> sheets = CollectCards(cards);
    SettleOwed();
    EXPECT_THAT(*OwnedCard(1), FieldsAre(0, 2));
    ASSERT_EQ(sheets.size(), 2U);
    EXPECT_THAT(sheets[0], FieldsAre(testing::_, false, false, 1, 0, 0, 3, 2));

    OweCards(cards);
    // This time the cards are collected while still owed, with no SettleOwed in between.
    EXPECT_THAT(CollectCards(cards)[0], FieldsAre(testing::_, false, false, 1, 0, 3, 3, 0));
}

TEST_F(CardTest, TheFreeBoxCountsEachWaitFromZeroUntilTheDaysAreTaken) {
    StartTimer();
    RunTimer(1.1F);
    // 1.9 of the 3 seconds are left, and the display rounds up to 2.
    EXPECT_EQ(BoxFreeTime(), "00:02");
    EXPECT_FALSE(TakeFreeBox());
    RunTimer(30);
    EXPECT_EQ(BoxFreeTime(), kFreeBoxReady);
    EXPECT_TRUE(TakeFreeBox());
    // The box stood ready for about 28 seconds, yet the next wait starts at its full 61, so time
    // overrun is not carried over.
    EXPECT_EQ(BoxFreeTime(), "01:01");
    RunTimer(62);
    EXPECT_TRUE(TakeFreeBox());
    // Both waits are used up, so there is no countdown to show and nothing to take.
    EXPECT_EQ(BoxFreeTime(), "");
    EXPECT_FALSE(TakeFreeBox());
    EXPECT_EQ(FormatTime(3661), "01:01:01");
}

TEST_F(CardTest, OnlyANewServerDayResetsTheBoxes) {
    CardBoxData& box = Data().GetData().CardBoxSaveDic.at(4);
    box = {1, 2, 3};
    // A later hour of the same day and a default time must both leave the counts alone.
    for (const LocalTime& time : {LocalTime{2026, 3, 2}, LocalTime{2026, 3, 2, 23}, LocalTime{}}) {
        TimeUtil::ServerTime() = time;
        RefreshBoxGetCounts();
        EXPECT_THAT(box, FieldsAre(1, 2, 3));
    }
    TimeUtil::ServerTime() = {2026, 3, 3};
    RefreshBoxGetCounts();
    // The first field outlives the new day; the other two go back to zero.
    EXPECT_THAT(box, FieldsAre(1, 0, 0));
    EXPECT_EQ(Data().GetData().lastOpenCardDate, "2026/3/3");
}

TEST_F(CardTest, BonusesAreWordedByTheirKind) {
    const auto card = [](const char* type, float base, float add) {
        return CardConfig{.attributeBase = base, .attributeAdd = add, .attributeType = type};
    };
    EXPECT_EQ(BonusText(card("3", 120, 0), 1), "+2分钟");
    // Level 1 gives the base alone and each further level adds once: 0.5, then 0.5 + 1 = 1.5.
    // Level 0, as in the next line, gives 0, and an unknown kind gives empty text.
    EXPECT_EQ(BonusRangeText(card("0,2", 0.5F, 1), 1, 2), "+0.5  -  +1.5");
    EXPECT_EQ(BonusRangeText(card("2", 0.1F, 0.05F), 0, 2), "-0  -  -15%");
    EXPECT_EQ(BonusRangeText(card("4", 0.07F, 0), 1, 1), "+7%  -  +7%");
    EXPECT_EQ(BonusRangeText(card("9", 1, 1), 0, 1), "");
}

using BakedCardTest = RuntimeTest;

TEST_F(BakedCardTest, EveryBoxKeepsItsPromises) {
    // The save has a fixed number of box slots, so the config must list exactly as many boxes.
    ASSERT_EQ(GameConfigManager::instance().CardBoxConfigDic().size(), SaveData::kCardBoxCount);
    for (const auto& [id, box] : GameConfigManager::instance().CardBoxConfigDic()) {
        int broken = 0;
        for (int i = 0; i < 2000; ++i) {
            const CardList cards = DrawCards(box);
            broken +=
                std::ranges::count(cards, CardRarity::Rare, &CardConfig::type) < box.xiYouCount ||
                std::ranges::count(cards, CardRarity::Epic, &CardConfig::type) < box.shiShiCount;
        }
        // A guarantee raises only normal cards, so it can fail a draw that has none to spare.
        EXPECT_LE(broken, 2) << box.name;
    }
}

}  // namespace
}  // namespace marrowfen
