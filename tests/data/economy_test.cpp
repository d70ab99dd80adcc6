/*
 * Checks the money, needs, timetable and card formulas against a small school whose numbers can be
 * worked out by hand. The formulas ask the running world only through CampusLink, so FakeCampus
 * supplies the earnings and the one staffed item that a test sets. Card tests provide their own
 * table or add chips first, as a card without chips changes nothing.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "data/campus_link.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/small_school.h"

namespace marrowfen {
namespace {

using namespace CardSystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;
using enum StudentPropertyName;

// Its answers are plain fields, which a test may change between two calls. Only the role ChuShi
// can staff an item here.
struct FakeCampus : CampusLink {
    float GetSumEarnAllMap() const override { return earnings; }
    bool IsStaffed(Uid itemUid, RoleID role) const override {
        return itemUid == staffed && role == RoleID::ChuShi;
    }

    float earnings = 0;
    Uid staffed = 0;
};

class EconomyTest : public SmallSchoolTest {
public:
    void Count() { ++notices; }

protected:
    EconomyTest() {
        // Connect takes the ownership; the plain pointer is kept to change the answers later, and
        // holds as long as this link stays connected.
        auto link = std::make_unique<FakeCampus>();
        campus = link.get();
        CampusLink::Connect(std::move(link));
    }

    FakeCampus* campus;
    int notices = 0;
};

TEST_F(EconomyTest, MoneyStopsAtZeroAndDiamondsRefuse) {
    EventManager::OnMoneyChanged().Subscribe(this, &EconomyTest::Count);
    EventManager::OnDiamondChanged().Subscribe(this, &EconomyTest::Count);
    // The school starts with 500 and 5 diamonds. A cost of 650 leaves 0, not -150, while a cost of
    // 6 diamonds is refused whole and sends no notice, so the one notice is the money's.
    Data().CostMoney(650);
    EXPECT_EQ(Data().GetMoney(), 0);
    EXPECT_FALSE(Data().CostDiamond(6));
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(Data().CostDiamond(5));
    EXPECT_EQ(Data().GetDiamond(), 0);
}

TEST_F(EconomyTest, StarsCountOnlyWhatIsBuilt) {
    // Levels 8 of 16 on a scale of 5 give 2.5 stars.
    EXPECT_EQ(Data().GetStarByMap(MapID::QingBei), 8.0F / 16 * 5);
    EXPECT_EQ(Data().GetStarByMap(MapID::ChuShi), 0);
    Data().ChangeTotalLv(BuildingID::Dormitory, 0, 1);
    EXPECT_EQ(Data().GetTotalStar(), 9.0F / 16 * 5);
    // Levels beyond the top must not give more than 5 stars.
    Data().ChangeTotalLv(1'000'000);
    EXPECT_EQ(Data().GetTotalStar(), 5);
}

TEST_F(EconomyTest, EarningsWagesAndWorkPlaces) {
    EXPECT_EQ(Data().GetBuildEarn(Data().GetBuildingData(kBedroom)), 3);
    AddChips(1, 1);
    // One chip for card 1 gives a factor of 1.5, so the canteen's 17 become 25.5.
    EXPECT_EQ(Data().GetBuildEarnMulCardCoefficient(Data().GetBuildingData(kCanteen)), 17 * 1.5F);
    EXPECT_EQ(Data().GetSumCost(), 20);
    const auto cooks = Data().GetBuildingAboutWorkers(
        GameConfigManager::instance().RoleConfig().at(RoleID::ChuShi));
    EXPECT_THAT(cooks, testing::FieldsAre(1, 1, 1, 20));
    EXPECT_EQ(Data().GetBuildingWorkerNum(BuildingID::Canteen), 2);
}

TEST_F(EconomyTest, LookupsOfWhatIsNotThereFallBackSoftly) {
    // The result is a position in the saved list, not the building's own index; a second canteen
    // does not exist and gives -1.
    EXPECT_EQ(Data().GetBuildingSaveIdx(BuildingID::Canteen, 0), 1);
    EXPECT_EQ(Data().GetBuildingSaveIdx(BuildingID::Canteen, 1), -1);
    EXPECT_EQ(Data().GetRoomData(BuildingID::Shop, 0, 0), nullptr);
    EXPECT_EQ(Data().GetItemData(BuildingID::Canteen, 0, 0, 3), nullptr);
    // Lookups that return a pointer can answer null. This one returns a reference and must throw,
    // as kCanteen is a room's uid with no item in it.
    EXPECT_ANY_THROW(Data().GetItemData(kCanteen));
    // Setting a value for an unknown campus is ignored, and reading it gives -1.
    Data().SetOfflineHour(MapID::Default, 4);
    EXPECT_EQ(Data().GetOfflineHour(MapID::Default), -1);
}

TEST_F(EconomyTest, OfflineIncomeCountsWholeHoursBetweenItsBounds) {
    campus->earnings = 100;
    // Too short an absence still pays 1, not nothing.
    EXPECT_EQ(Data().GetOfflineIncome(29), 1);
    EXPECT_FLOAT_EQ(Data().GetOfflineIncome(3600), 1200);
    campus->earnings = 1e6;
    // At the rate of the line before, 1e6 would pay 12,000,000; the upper bound puts a random sum
    // in its place.
    EXPECT_THAT(Data().GetOfflineIncome(3600), AllOf(Ge(22500), Le(25000)));
}

TEST_F(EconomyTest, AdvertIncomeFollowsNetEarningsAboveItsFloor) {
    int good = 0;
    for (int i = 0; i < 990; ++i) {
        const int income = Data().GetAdIncome(false);
        // The good band is exactly twice the normal one and does not overlap it, so 820 tells them
        // apart.
        good += income >= 820 ? 1 : 0;
        ASSERT_THAT(income, testing::AnyOf(AllOf(Ge(410), Le(565)), AllOf(Ge(820), Le(1130))));
    }
    // With a chance near one in five, the standard deviation is about 13, so 40 leaves room for
    // more than three of them.
    EXPECT_NEAR(good, 200, 40);
    // Wages of 20 come off first, leaving 1000. The 2.5 is the campus's stars, so the base is 1000
    // * 1.625 = 1625 and the reward lies between 6175 and 7312.5.
    campus->earnings = 1020;
    const double base = 1000 * (1 + 0.25 * 2.5);
    EXPECT_THAT(Data().GetAdIncome(true), AllOf(Ge(base * 3.8), Le(base * 4.5)));
    // While double income runs, the advert pays three quarters of that.
    Data().SetDoubleIncomeTime(1);
    EXPECT_THAT(Data().GetAdIncome(true), AllOf(Ge(base * 3.8 * 0.75), Le(base * 4.5 * 0.75)));
}

TEST_F(EconomyTest, DoubleIncomeRunsDownOnEveryCampus) {
    Data().AddDoubleIncomeTime(100);
    Data().GetMapData(MapID::ChuShi).doubleIncomeTime = 20;
    // The current campus goes from 100 to 70; the other has only 20 left and stops at 0, not at
    // -10.
    EXPECT_EQ(Data().ReduceDoubleIncomeTime(30), 70);
    EXPECT_EQ(Data().GetMapData(MapID::ChuShi).doubleIncomeTime, 0);
}

TEST_F(EconomyTest, AStoveAddsToEachTableOnlyWhileItsCookIsThere) {
    const Uid table = Global::GetItemUid(kCanteen, 0);
    EXPECT_THAT(Data().GetItemRealValue(table), ElementsAre(Pair(Satiety, 30)));
    // The tables give 30 and 10. The stove, item 1, adds nothing yet, as no cook is there.
    EXPECT_THAT(Data().GetRoomTotalItemValue(kCanteen), ElementsAre(Pair(Satiety, 40)));
    const auto withStove = ElementsAre(Pair(Satiety, 48), Pair(Mood, 4));
    // This overload counts the stove without asking for its cook: 8 more Satiety and 4 Mood over
    // the two tables.
    EXPECT_THAT(Data().GetRoomTotalItemValue(*Data().GetRoomData(kCanteen), 0), withStove);
    campus->staffed = Global::GetItemUid(kCanteen, 1);
    EXPECT_THAT(Data().GetRoomTotalItemValue(kCanteen), withStove);
    EXPECT_THAT(Data().GetItemsRealValue({table, Global::GetItemUid(kCanteen, 2)}), withStove);
}

TEST_F(EconomyTest, ANeedIsLowBelowHalfOnAverage) {
    EXPECT_TRUE(Data().GetMinProperty().empty());
    Data().UpdateStudentData(1, {0, 0, 0, 0, 0}, 0);
    Data().UpdateStudentData(2, {99, 100, 0, 200, 0}, 0);
    // Replaces student 1's first record. The averages become 99.5, 100, 0, 100 and 0; below 100 is
    // low, so 99.5 counts and 100 does not. The last need is never listed, even at 0.
    Data().UpdateStudentData(1, {100, 100, 0, 0, 0}, 0);
    EXPECT_THAT(Data().GetMinProperty(), ElementsAre(0, 2));
    Data().RemoveStudent(2);
    EXPECT_THAT(Data().GetMinProperty(), ElementsAre(2, 3));
}

TEST_F(EconomyTest, UseTimesTimetablesAndTexts) {
    const GameConfigManager& tables = GameConfigManager::instance();
    const RoomData& canteen = *Data().GetRoomData(kCanteen);
    const RoomData& bedroom = *Data().GetRoomData(kBedroom);
    EXPECT_EQ(tables.GetItemCheckTime(canteen.items[0], canteen, 3), 5.5F);
    EXPECT_EQ(tables.GetItemCheckTime(canteen.items[0], canteen, 0), 7.5F);
    EXPECT_EQ(tables.GetItemCheckTime(bedroom.items[0], bedroom, 2), 0);
    EXPECT_EQ(tables.GetScheduleByBuildingId(BuildingID::Canteen).id, ScheduleType::ChiFan);
    // The dormitory has more than one room, so no single timetable can be picked: it gets Default
    // and a logged line.
    EXPECT_EQ(tables.GetScheduleByBuildingId(BuildingID::Dormitory).id, ScheduleType::Default);
    EXPECT_EQ(Logged("建筑包含多个room: 2"), 1);
    // A text that is no key comes back as it is; a key without an entry gives the placeholder.
    EXPECT_EQ(TextManager::GetString("Hello"), "Hello");
    EXPECT_EQ(TextManager::GetString("text_999"), "文字丢失 - Miss Word");
    // These seconds are a day, an hour, a minute and a second. The day is left out, and no-break
    // spaces join the parts.
    EXPECT_EQ(TimeUtil::TimeFormat(90061), "1时\u00A01分\u00A01秒");
    EXPECT_EQ(TimeUtil::TimeFormat(0), "");
}

TEST_F(EconomyTest, ChipsMakeLevelsAndLevelsABonus) {
    // Three chips pay for exactly two levels; a single further chip is too few for the third and
    // is kept.
    EXPECT_EQ(GetLvUpLvAndChip(0, 0, 3, 2), (LvAndChip{2, 0}));
    EXPECT_EQ(GetLvUpLvAndChip(2, 0, 1, 2), (LvAndChip{2, 1}));
    EXPECT_FLOAT_EQ(
        GetAttributeCurLv(7, {.maxLv = 5, .attributeBase = 0.1F, .attributeAdd = 0.05F}), 0.3F);
    EXPECT_FLOAT_EQ(GetAttributeCurLv(7, {.attributeBase = 0.1F, .attributeAdd = 0.05F}), 0.4F);
    EXPECT_EQ(GetAttributeCurLv(1, {.attributeBase = -1}), 0);
    EXPECT_EQ(GetAttributeCurLv(0, {.attributeBase = -1}), -1);
}

TEST_F(EconomyTest, OwnedCardsChangeOnlyTheFactorsTheyName) {
    const std::vector<std::tuple<const char*, const char*, float>> cards{
        {"2", "2,-1", 0.1F}, {"2", "2,6", 0.1F}, {"1,0", "0", 9},
        {"1", "6,1", 0.5F},  {"3", "0", 0.9F},   {"3", "0", 0.9F},
        {"4", "0", 0.2F},    {"0,2", "6", 3},    {"0,1", "6", 4}};
    Json::Array rows;
    for (const auto& [type, target, base] : cards) {
        // The size is read before the row is added, so the ids run from 0 and match the loop that
        // hands out chips.
        rows.emplace_back(Json::Object{{"id", rows.size()},
                                       {"chipFactor", 1},
                                       {"attributeType", type},
                                       {"targetData", target},
                                       {"attributeBase", base}});
    }
    Provide("cardConfig", Json(rows).Dump());
    // Without chips the cards are not owned, and the factors stay neutral.
    EXPECT_EQ(GetCost(CardCostType::LvUpItem, 6), 1);
    EXPECT_EQ(GetProperty(RoomType::ShiTang).value, 0);
    for (int id = 0; id < std::ssize(cards); ++id) {
        AddChips(id, 1);
    }
    // Two cards of 0.1 multiply, 0.9 * 0.9, and do not add up to 0.8. For item 2 only the first
    // applies, whose -1 matches any item.
    EXPECT_FLOAT_EQ(GetCost(CardCostType::LvUpItem, 6), 0.81F);
    EXPECT_FLOAT_EQ(GetCost(CardCostType::LvUpItem, 2), 0.9F);
    EXPECT_EQ(GetCost(CardCostType::CreateBuilding), 1);
    EXPECT_EQ(GetInCome(CardInComeType::Fund), 1);
    EXPECT_EQ(Global::MoneyAddition(RoomID::BedRoom), 1.5F);
    // The two cards of 0.9 sum to 1.8, of which only the whole part counts.
    EXPECT_EQ(GetAddOffLineTime(), 1);
    EXPECT_FLOAT_EQ(GetStudentSpeedFactor(), 1.2F);
    EXPECT_THAT(GetProperty(RoomType::ShiTang),
                testing::FieldsAre(Mood, 7, CardPropertyAddType::Total));
    EXPECT_EQ(GetProperty(RoomType::SuShe).name, Default);
}

}  // namespace
}  // namespace marrowfen
