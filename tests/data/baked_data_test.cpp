/*
 * Loads the game's own tables and initial save, and checks that they agree: a second run must read
 * back the same text without a single message about a repair.
 */
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using BakedDataTest = RuntimeTest;

TEST_F(BakedDataTest, TheTablesHaveARowForEveryKindAndTheInitialSaveLoadsAsItIs) {
    const std::string fresh = GameDataManager::instance().SaveText();
    const GameConfigManager& tables = GameConfigManager::instance();
    EXPECT_EQ(tables.BuildingConfig().size(), 13U);
    EXPECT_EQ(tables.RoomConfig().size(), 25U);
    EXPECT_EQ(tables.ItemConfig().size(), 102U);
    for (const auto& [id, item] : tables.ItemConfig()) {
        EXPECT_FALSE(EnumName(id).empty()) << item.name;
    }
    EXPECT_GT(GameDataManager::instance().GetMoney(), 0);

    // The second run reads what the first one stored, so a value that loading alters shows up as a
    // difference.
    Restart();
    EXPECT_EQ(GameDataManager::instance().SaveText(), fresh);
    EXPECT_EQ(Logged("dropped") + Logged("cannot be read") + Logged("in its repair") +
                  Logged("was damaged"),
              0);
}

}  // namespace
}  // namespace marrowfen
