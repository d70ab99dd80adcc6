/*
 * Pins down the small shared rules by worked values: packed uids, price and advert formulas,
 * number and time texts, list helpers, model bounds, load progress and the choice of the campus.
 * Most cases sit at an edge, such as a tie in rounding or an index just past the end. RuntimeTest
 * gives the engine, the log and the stored preferences that some of them need.
 */
#include <gmock/gmock.h>

#include "core/constants/config.h"
#include "core/global.h"
#include "core/mesh_bounds.h"
#include "core/number_text.h"
#include "core/time_util.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using RulesTest = RuntimeTest;
using namespace Global;

TEST_F(RulesTest, WorldIdentifiersPackAndUnpack) {
    const Uid room = GetRoomUid(BuildingID::Dormitory, 0, 2);
    const Uid point = GetPointUid(GetItemUid(room, 5), 1);
    // The digits read 02 1 03 06 2: building id 2, then the indexes 0, 2, 5 and 1, each stored
    // plus one. A stored 0 therefore means that the part is absent, and reads back as -1.
    EXPECT_EQ(point, 0x02103062U);
    EXPECT_EQ(GetBuildingID(point), BuildingID::Dormitory);
    EXPECT_THAT((std::array{GetBuildingIdx(point), GetRoomIdx(point), GetItemIdx(point),
                            GetPointIdx(point)}),
                testing::ElementsAre(0, 2, 5, 1));
    EXPECT_EQ(GetRoomUid(point, 0), 0x02101000U);
    // The id of Gate is 0, so only the index plus one keeps its uid from being 0.
    EXPECT_EQ(GetBuildingUid(BuildingID::Gate, 0), 0x00100000U);
    EXPECT_EQ(GetPointIdx(room), -1);
    EXPECT_TRUE(IsRoom(point) && IsItem(point) && IsPoint(point) && !IsItem(room));
}

TEST_F(RulesTest, ItemNamesReachTheEndOfBothSpans) {
    EXPECT_EQ(EnumName(ItemID{1071}), "FangSheKe");
    EXPECT_EQ(ParseEnum<ItemID>("DiaoDeng_S2"), ItemID{2031});
}

TEST_F(RulesTest, Formulas) {
    EXPECT_EQ(Config::GetSuShePrice(1000, 1, 0), 1000);
    EXPECT_EQ(Config::GetSuShePrice(1000, 3, 1), 31250);
    EXPECT_EQ(Config::GetCurAdCd(250, 60, 10, 3), 90);
    EXPECT_EQ(Config::GetCurAdCd(9, 60, 10, 3), 60);
    EXPECT_EQ(Config::GetCurAdReward(0, 0.08F, 0.45F), 1);
    EXPECT_EQ(Config::GetCurAdReward(25, 0.08F, 0.45F), 1.23F);
    // The factor is kept between calls; falling counts show that a refresh replaces it and does
    // not add to it.
    for (const auto& [pieces, factor] : {std::pair(16, 1.2F), {1, 1.04F}, {0, 1.0F}}) {
        Config::RefreshRubbishFactor(pieces);
        EXPECT_EQ(Config::RubbishFactor(), factor);
    }
    // Height is ignored: 3 and 4 across give 5, whatever the 7 in y.
    EXPECT_EQ(GetDistanceOnYPlane({0, 5, 0}, {3, -2, 4}), 5);
    // The line passes 0.9 and then 1.1 from the centre of a circle of radius 1; the sign tells a
    // hit from a miss.
    EXPECT_GT(LineCircleIntersection({0, 0, 0}, {-5, 0, 0.9F}, {5, 0, 0.9F}, 1), 0);
    EXPECT_LT(LineCircleIntersection({0, 0, 0}, {-5, 0, 1.1F}, {5, 0, 1.1F}, 1), 0);
}

TEST_F(RulesTest, NumberAndTimeTexts) {
    // Ties go to the even digit, so 0.25 gives 0.2 and 0.75 gives 0.8. A value that rounds to zero
    // loses its minus, and large ones get no exponent.
    for (const auto& [value, text] : {std::pair(12.5, "12.5"),
                                      {30, "30"},
                                      {0.25, "0.2"},
                                      {0.75, "0.8"},
                                      {-0.01, "0"},
                                      {-3.26, "-3.3"},
                                      {1e16, "10000000000000000"}}) {
        EXPECT_EQ(OneDecimal(value), text);
    }
    EXPECT_EQ(WholePrice(99.99), "99");
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(1e30), INT_MAX);
    // Minutes do not roll over into hours: 3725 = 62 * 60 + 5.
    EXPECT_EQ(TimeUtil::TimeFormatToMinSeconds(3725, false), "62:05");
    EXPECT_EQ(TimeUtil::TimeFormatToMinSeconds(3725, true), "62分5秒");
    EXPECT_EQ(TimeUtil::TimeFormatToMin(150), "3");
    EXPECT_EQ(GetExcludeRichString("<color=#F00>a</color> < b"), "a < b");
}

TEST_F(RulesTest, AMarkerThatDoesNotParseIsAnotherDay) {
    EXPECT_FALSE(TimeUtil::HasServerTime());
    TimeUtil::ServerTime() = {2026, 3, 2, 23, 59};
    EXPECT_TRUE(TimeUtil::IsServerDay(TimeUtil::ServerDayMarker()));
    // The first two are good dates, a day and a year off; the rest do not parse, and must answer
    // false without throwing.
    for (const char* marker : {"2026/3/1", "2025/3/2", "", "soon", "2026/3", "2026/3/x"}) {
        EXPECT_FALSE(TimeUtil::IsServerDay(marker)) << marker;
    }
}

TEST_F(RulesTest, ListsClampAndShuffle) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7};
    // Index 7 is one past the end and gives the last entry with a logged line; a negative index
    // throws.
    EXPECT_EQ(SaveGetValue(sorted, 7), 7);
    EXPECT_EQ(Logged("强制获取最后一位"), 1);
    EXPECT_ANY_THROW(SaveGetValue(sorted, -1));
    std::vector<int> shuffled = sorted;
    Shuffle(shuffled);
    EXPECT_NE(shuffled, sorted);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
}

TEST_F(RulesTest, ANodeIsMeasuredByItsModelAndItsChildrens) {
    constexpr std::string_view kIsland =
        R"({"components": [{"type": "MeshRenderer", "model": "Models/TitleIsland"}]})";
    Node& bare = Node::Create("bare");
    Node& parent = Build(kIsland, &bare);
    Node& child = Build(kIsland, &parent);
    parent.SetLocalScale(Vec3(2));
    child.SetLocalPosition({1000, 0, 0});
    const Box own = child.Get<MeshRenderer>().LocalBounds();
    // Only a node's own renderer counts here: bare has none, though its child does.
    EXPECT_EQ(GetObjectSize(bare), Vec3(0));
    EXPECT_EQ(GetObjectSize(child), own.Size() * 2.0F);
    EXPECT_EQ(GetCenterPos(child, own.Center()), Vec3(0));
    const Box all = RecalculateBounds({&parent.Get<MeshRenderer>()});
    // The bounds take in the child but stay in the parent's own space, so the 1000 is not doubled
    // by the parent's scale.
    EXPECT_NEAR(all.Size().x, own.Size().x + 1000, 0.01);
}

TEST_F(RulesTest, LoadingIsDoneWhenAllSixManagersAre) {
    Ready() = {.gameDataManager = true, .timeManager = true};
    EXPECT_FLOAT_EQ(LoadProgress(1), 2.0F / 6);
    // One line for each of the four managers that are not ready.
    EXPECT_EQ(Logged("没有加载完"), 4);
    EXPECT_FALSE(IsLoadDone());
    Ready() = {true, true, true, true, true, true};
    EXPECT_TRUE(IsLoadDone());
}

TEST_F(RulesTest, TheStoredCampusCountsOnlyWhenThereIsSuchACampus) {
    for (const auto& [stored, map] : {std::pair(2, MapID::ChuShi), {9, MapID::QingBei}}) {
        Shared<Preferences>().SetInt(kCurMapKey, stored);
        // The stored campus is read again in a new run; 9 names none, so QingBei is taken.
        Restart();
        EXPECT_EQ(curMapID(), map);
    }
}

}  // namespace
}  // namespace marrowfen
