// What the scripted player spends its money on next. It reads the game and changes nothing.
#pragma once

#include <optional>

#include "core/constants/ids.h"

namespace marrowfen {

class Building;
class Item;
class Room;

// A member of staff, a building, a room of it, or the next level of an item in that. It is good
// until the campus changes.
struct Ware {
    std::optional<RoleID> role;
    const Building* building = nullptr;
    const Room* room = nullptr;
    const Item* item = nullptr;
    float price = 0;
};

// Staff for an empty work place first; then a step of the oldest task that asks for one; else the
// best bargain, with a liking for the room at hand. While saving up for a task the player spends
// small change on the side, and more once it is bored. None when the campus has everything.
std::optional<Ware> NextWare(const Room* roomAtHand, bool isBored);

}  // namespace marrowfen
