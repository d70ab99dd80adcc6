// A full campus can be left running: nothing fails and nothing piles up.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "data/game_data_manager.h"
#include "endurance/endurance_test.h"
#include "endurance/random_player.h"

namespace marrowfen {
namespace {

constexpr double kGameDay = 720;
constexpr double kMegabyte = 1 << 20;
// A heap of 200 MB on the settled day may reach 210 MB on the last one.
constexpr double kAllowedGrowth = 1.05;

// In megabytes.
struct Memory {
    double heap = 0;
    double resident = 0;
};

Memory MemoryInUse() {
    // Bytes handed out from the heap's arenas, plus the large blocks that malloc maps on their
    // own.
    const struct mallinfo2 heap = mallinfo2();
    double pages = 0;
    double residentPages = 0;
    // The first two numbers are the total and the resident size, in pages. The first is read just
    // to get to the second.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
            residentPages * getpagesize() / kMegabyte};
}

class SoakPlayTest : public EnduranceTest {
protected:
    Memory MemoryAfter(int days) {
        for (int day = 0; day < days; ++day) {
            ExpectProgress();
            // An open pop-up would hold back the offers and events that queue behind it.
            RandomPlayer(*driver, random).FindWayOut();
            Run(kGameDay);
        }
        return MemoryInUse();
    }

    void Soak(int map) {
        // The first days let caches and pools fill, so that this growth is not taken for a leak.
        // The settled day must come before the last one.
        const int settledDay = Amount(2, 5);
        const int lastDay = Amount(3, 30);
        options.map = map;
        Start(Staging::FullyBuiltSave());
        const Memory settled = MemoryAfter(settledDay);
        // The same game plays on for the days still missing, 3 - 2 = 1 or 30 - 5 = 25.
        const Memory last = MemoryAfter(lastDay - settledDay);
        EXPECT_LE(last.heap, settled.heap * kAllowedGrowth);
        EXPECT_LE(last.resident, settled.resident * kAllowedGrowth);

        const MapData& campus = GameDataManager::instance().GetMapData();
        // A campus without students would keep its memory steady too, and prove nothing.
        EXPECT_FALSE(campus.students.empty());
        fmt::print(
            "result: from day {} to day {}, heap {:.1f} to {:.1f} MB, resident {:.1f} to {:.1f} "
            "MB; {} graduates\n",
            settledDay, lastDay, settled.heap, last.heap, settled.resident, last.resident,
            campus.graduationNum);
    }
};

TEST_F(SoakPlayTest, SlowDaysOnTheFirstCampus) {
    Soak(1);
}

TEST_F(SoakPlayTest, SlowDaysOnTheSecondCampus) {
    Soak(2);
}

}  // namespace
}  // namespace marrowfen
