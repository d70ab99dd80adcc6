// No sequence of taps, drags, pauses and clock jumps breaks the game, and none plays out in two
// ways.
#include <fmt/format.h>

#include <set>

#include "data/game_data_manager.h"
#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "endurance/endurance_test.h"

namespace marrowfen {
namespace {

constexpr int kActionsPerAudit = 25;

// What a repair changes, the player would lose at the next start.
void RequireSaveNeedsNoRepair() {
    SaveData save = GameDataManager::instance().GetData();
    MendEntries(save);
    if (ToJson(save).Dump() != GameDataManager::instance().SaveText()) {
        Fail("the game has made a save that needs repair");
    }
}

class RandomPlayTest : public EnduranceTest {
protected:
    void Endure() {
        const int actions = Amount(800, 25'000);
        std::set<std::string> popups;
        int played = 0;
        PlayAtRandom(actions, [&] {
            if (++played % kActionsPerAudit == 0) {
                RequireSaveNeedsNoRepair();
            }
            const std::vector<std::string> names = Observe::PopupNames();
            popups.insert(names.begin(), names.end());
        });
        EXPECT_FALSE(popups.empty()) << "the taps reach nothing";
        fmt::print("result: {} actions, {} restarts, {} ways out; it saw {}\n", actions, restarts,
                   waysOut, fmt::join(popups, " "));
    }
};

TEST_F(RandomPlayTest, ANewPlayer) {
    Launch();
    Endure();
}

TEST_F(RandomPlayTest, ARichPlayerWithEverythingStillToBuy) {
    Json save = Staging::SaveWithoutTutorial().Set("money", 1e8).Set("diamond", 5000);
    save.Find("maps")->AsArray().back().Set("isUnLocked", 1);
    Start(save);
    Endure();
}

TEST_F(RandomPlayTest, TheFullFirstCampus) {
    Start(Staging::FullyBuiltSave());
    Endure();
}

TEST_F(RandomPlayTest, TheFullSecondCampus) {
    options.map = 2;
    Start(Staging::FullyBuiltSave());
    Endure();
}

using RepeatPlayTest = EnduranceTest;

TEST_F(RepeatPlayTest, TheSameInputGivesTheSameSaveWithDrawingAndWithout) {
    const int actions = Amount(20, 1500);
    const DriverOptions first = options;
    const uint64_t seed = random.Next();
    const auto saveAfter = [&](const Json& save, int map, const std::function<void()>& afterEach) {
        const TempDir ownProfile;
        options = first;
        options.runtime.profileDir = ownProfile.Path();
        options.map = map;
        random = Random(seed);
        Start(save);
        PlayAtRandom(actions, afterEach);
        std::string text = GameDataManager::instance().SaveText();
        Kill();
        return text;
    };
    const auto draw = [this] {
        Picture picture;
        driver->Draw(picture);
    };
    const Json full = Staging::FullyBuiltSave();
    for (const int map : {1, 2}) {
        EXPECT_EQ(saveAfter(full, map, draw), saveAfter(full, map, {})) << "campus " << map;
    }
    fmt::print("result: {} actions on each campus, drawn after each\n", actions);
}

}  // namespace
}  // namespace marrowfen
