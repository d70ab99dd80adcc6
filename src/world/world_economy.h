// The parts of the economy that depend on the living campus: its buffs, its items and its staff.
#pragma once

#include "data/campus_link.h"

namespace marrowfen {

class Item;

namespace Global {
// The cards' and the building's buff's factor on what a room earns; 1 outside any room.
float MoneyAddition(Uid roomUid);
}  // namespace Global

// The seconds of one use, with what the room's other items add.
float GetItemCheckTime(const Item& item);
// The same, shortened by the building's buff.
float GetItemCheckTime(Uid itemUid);
// How many times faster a room's items work under its building's buff.
float TimeAddition(Uid roomUid);

// The world's answers to the save's formulas; app/ connects it.
class WorldCampusLink final : public CampusLink {
public:
    float GetSumEarnAllMap() const override;
    bool IsStaffed(Uid itemUid, RoleID role) const override;
};

}  // namespace marrowfen
