// All that the world knows of a character: what the registry reads, and the hourly tick.
#pragma once

#include "core/constants/ids.h"
#include "core/world_uid.h"
#include "engine/scene/component.h"

namespace marrowfen {

class RoleBase : public Component {
public:
    // Whether it is a worker hired for that building.
    virtual bool WorksInBuilding(BuildingID /*bId*/, int /*bIdx*/) const { return false; }
    // Whether it is a worker on duty and in position at that item.
    virtual bool IsStaffing(Uid /*itemUid*/) const { return false; }
    // At every change of the game hour, for students only.
    virtual void OnHourChanged() {}

    RoleID RoleId = RoleID::EveryOne;
    // The room, item or point it is heading for or using.
    Uid TargetUid = 0;
    // The point it means to take next.
    Uid WishTargetUid = 0;
    // Its own point, a student's bed or a worker's place; 0 for none.
    Uid RegisterPointUid = 0;
    // It stands on an item's act point.
    bool IsInPosition = false;
};

}  // namespace marrowfen
