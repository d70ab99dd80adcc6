// No sequence of taps, drags, pauses and clock jumps breaks the game, and none plays out in two
// ways.
#include <fmt/format.h>

#include <set>

#include "core/constants/kinds.h"
#include "data/game_data_manager.h"
#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "endurance/endurance_test.h"
#include "engine/base/enum_names.h"

namespace marrowfen {
namespace {

// With 400 actions this gives 16 audits. The longer runs use multiples of 25 too, so their last
// action is audited.
constexpr int kActionsPerAudit = 25;

// What a repair changes, the player would lose at the next start.
void RequireSaveNeedsNoRepair() {
    // The mending works on a copy, so the audit leaves the running game alone. Any entry it alters
    // makes the two texts differ, which also means that both must be written in the same key order
    // and format.
    SaveData save = GameDataManager::instance().GetData();
    MendEntries(save);
    if (ToJson(save).Dump() != GameDataManager::instance().SaveText()) {
        Fail("the game has made a save that needs repair");
    }
}

class RandomPlayTest : public EnduranceTest {
protected:
    // A run whose taps hit nothing would pass without testing anything, so at least one pop-up
    // must have been seen.
    void TearDown() override {
        EXPECT_FALSE(_popups.empty()) << "the taps reach nothing";
        fmt::print("result: {} actions, {} restarts, {} ways out; it saw {}\n", _played, restarts,
                   waysOut, fmt::join(_popups, " "));
    }

    void Endure(int actions) {
        PlayAtRandom(actions, [this] {
            if (++_played % kActionsPerAudit == 0) {
                RequireSaveNeedsNoRepair();
            }
            const std::vector<std::string> names = Observe::PopupNames();
            _popups.insert(names.begin(), names.end());
        });
    }

private:
    int _played = 0;
    std::set<std::string> _popups;
};

TEST_F(RandomPlayTest, ANewPlayer) {
    Launch();
    Endure(Amount(600, 30'000));
}

// Each of its sequences runs only once for a player, and the later ones need money to be reached.
TEST_F(RandomPlayTest, ManyPlayersInTheTutorial) {
    // One document serves all the players: the money is overwritten in each round and the rest
    // stays. Both possible counts, 2 and 30, are even, so half of the players start with nothing
    // and half with a million.
    Json save = Staging::SaveWithoutTutorial().Set("guideStepId", ToInt(GuideId::BaoDao));
    for (int player = 0; player < Amount(2, 30); ++player) {
        SCOPED_TRACE(fmt::format("player {}", player));
        options.save = save.Set("money", player % 2 == 0 ? 0 : 1e6).Dump();
        options.map = 1;
        Launch();
        Endure(400);
    }
}

TEST_F(RandomPlayTest, ARichPlayerWithEverythingStillToBuy) {
    Json save = Staging::SaveWithoutTutorial().Set("money", 1e8).Set("diamond", 5000);
    // This needs at least one entry in the list of maps, since back() of an empty list is
    // undefined.
    save.Find("maps")->AsArray().back().Set("isUnLocked", 1);
    Start(save);
    Endure(Amount(600, 30'000));
}

TEST_F(RandomPlayTest, TheFullFirstCampus) {
    Start(Staging::FullyBuiltSave());
    Endure(Amount(400, 14'000));
}

TEST_F(RandomPlayTest, TheFullSecondCampus) {
    options.map = 2;
    Start(Staging::FullyBuiltSave());
    Endure(Amount(400, 14'000));
}

using RepeatPlayTest = EnduranceTest;

TEST_F(RepeatPlayTest, TheSameInputGivesTheSameSaveWithDrawingAndWithout) {
    const int actions = Amount(15, 500);
    // Play may change the options, for instance the ending of the window size, so each run starts
    // again from this copy.
    const DriverOptions first = options;
    // Drawn once and used to rebuild the generator in each run. Carrying on with the fixture's own
    // generator would give the second run other actions.
    const uint64_t seed = random.Next();
    const auto saveAfter = [&](const Json& save, int map, const std::function<void()>& afterEach) {
        // A fresh profile folder keeps one run from finding what another has stored.
        const TempDir ownProfile;
        options = first;
        options.runtime.profileDir = ownProfile.Path();
        options.map = map;
        random = Random(seed);
        Start(save);
        PlayAtRandom(actions, afterEach);
        // The text has to be taken while the game still runs, before Kill.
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
        // C++ leaves open which of the two runs goes first. That does not matter, because each one
        // resets the options, the profile and the generator.
        EXPECT_EQ(saveAfter(full, map, draw), saveAfter(full, map, {})) << "campus " << map;
    }
    fmt::print("result: {} actions on each campus, drawn after each\n", actions);
}

}  // namespace
}  // namespace marrowfen
