/*
 * Checks one goal row against the saved game. The first field names the kind of goal; Claimed
 * looks at the campus's claimed tasks, while the other kinds first find a building and a room. An
 * unknown kind or a missing field throws, so a faulty row is not taken for an unmet goal.
 */
#include "progression/tutorial/guide_goal.h"

#include <algorithm>

#include "data/game_data_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/text_util.h"
#include "progression/tutorial/room_address.h"

namespace marrowfen::Guide {
namespace {

enum class GoalType { Built, Level, Staffed, Claimed };

}  // namespace

bool IsGoalMet(const StepData& goal) {
    if (goal.empty()) {
        return false;
    }
    const GoalType type = ParseEnum<GoalType>(goal.front()).value();
    const auto number = [&goal](size_t index) { return Parse<int>(goal.at(index)); };
    GameDataManager& data = GameDataManager::instance();
    if (type == GoalType::Claimed) {
        return std::ssize(data.GetMapData().taskCompletedIds) >= number(1);
    }
    const RoomAddress address = RoomAddress::Parse(goal);
    const BuildingData& building = data.GetBuildingData(address.bId, address.bIdx);
    const RoomData& room = building.rooms.at(static_cast<size_t>(address.rIdx));
    if (type == GoalType::Level) {
        // Field 4 is the item's index and field 5 the least level: with 3 and 5, the goal is met
        // once item 3 has level 5 or more.
        return room.items.at(static_cast<size_t>(number(4))).Lv >= number(5);
    }
    if (type == GoalType::Staffed) {
        // Counts staff in the whole building, though the room index must still be valid for the
        // lookup above.
        return building.CountOf(static_cast<RoleID>(number(4))) > 0;
    }
    return building.IsBuilt() && room.IsBuilt();
}

}  // namespace marrowfen::Guide
