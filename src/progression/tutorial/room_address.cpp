/*
 * Reads a building id and two indices from a tutorial row, and looks the room up afresh on each
 * call, so that an address can be kept without holding on to the room itself.
 */
#include "progression/tutorial/room_address.h"

#include "engine/base/text_util.h"
#include "world/game_manager.h"

namespace marrowfen::Guide {

RoomAddress RoomAddress::Parse(const StepData& data) {
    // Entry 0 is skipped: a row with 3, 0 and 2 in entries 1 to 3 gives bId 3, bIdx 0 and rIdx 2.
    const auto number = [&data](size_t index) { return marrowfen::Parse<int>(data.at(index)); };
    return {static_cast<BuildingID>(number(1)), number(2), number(3)};
}

Room& RoomAddress::Find() const {
    return GameManager::GetInstance().GetRoom(Global::GetRoomUid(bId, bIdx, rIdx));
}

Vec3 RoomAddress::Position() const {
    const Room& room = Find();
    const Building& building = room.Parent();
    return (building.IsBuilt ? room.FocusTransform : building.FocusTransform)->Position();
}

}  // namespace marrowfen::Guide
