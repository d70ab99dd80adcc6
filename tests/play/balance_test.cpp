/*
 * Lets a scripted player play from the start without adverts and checks how long the milestones
 * take. The chronicle records when each one is reached, and the pace, the longest wait and the
 * drop-outs are judged from it afterwards.
 */
#include <iostream>

#include "autoplay/scripted_player.h"
#include "data/game_data_manager.h"
#include "support/play_test.h"

namespace marrowfen {
namespace {

constexpr double kMinute = Chronicle::kMinute;
constexpr double kHour = Chronicle::kHour;

using BalanceSlowPlay = PlayTest;

TEST_F(BalanceSlowPlay, APlainPlayerReachesTheSecondCampusAtAGoodPace) {
    options.adverts = AdvertEnding::Skip;
    Launch();
    ScriptedPlayer player(*driver);
    Chronicle& chronicle = player.chronicle;
    chronicle.onMilestone = [](const std::string& line) { std::cout << line << '\n'; };
    const auto reaches = [&](const std::string& milestone, double seconds) {
        return player.PlayUntil([&] { return chronicle.TimeOf(milestone).has_value(); }, seconds);
    };

    // These are ASSERTs because arrival below dereferences a time that exists only once the last
    // milestone is reached.
    ASSERT_TRUE(reaches(Chronicle::kGraduate, 45 * kMinute));
    ASSERT_TRUE(reaches(Chronicle::Star(MapID::QingBei, 1), kHour));
    ASSERT_TRUE(reaches(Chronicle::kSecondCampus, 6 * kHour));
    const double arrival = *chronicle.TimeOf(Chronicle::kSecondCampus);
    EXPECT_GE(arrival, 3 * kHour);
    EXPECT_LE(chronicle.longestWait, 2 * kMinute);
    // Fewer than one drop-out for ten graduates: 1 against 10 already fails, as 10 is not less
    // than 10.
    EXPECT_LT(Chronicle::DropOuts() * 10, Chronicle::Graduates());

    // The money that it came with is enough to get the new school going.
    const MapData& school = GameDataManager::instance().GetMapData();
    EXPECT_TRUE(
        player.PlayUntil([&school] { return school.graduationNum > 0; }, arrival + 45 * kMinute));

    // A sequence that is overtaken by a higher one is lost for good.
    double previous = 0;
    for (const int sequence : {100, 200, 300, 303}) {
        const double start = chronicle.TimeOf(Chronicle::Sequence(sequence)).value_or(0);
        // A sequence that never started counts as 0 and fails here, because previous is never
        // below 0.
        EXPECT_GT(start, previous) << "sequence " << sequence;
        previous = start;
    }
    EXPECT_EQ(Logged("The tutorial gave up"), 0);
}

}  // namespace
}  // namespace marrowfen
