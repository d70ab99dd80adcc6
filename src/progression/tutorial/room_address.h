// The room that a row of the guide table names, after its first entry.
#pragma once

#include "core/constants/ids.h"
#include "progression/tutorial/guide_base.h"

namespace marrowfen {
class Room;
}

namespace marrowfen::Guide {

struct RoomAddress {
    // Fails on an entry that is missing or no number.
    static RoomAddress Parse(const StepData& data);

    // These fail when the campus has no such room.
    Room& Find() const;
    // The middle of its floor; or of its building's plot, while that is all there is to see.
    Vec3 Position() const;

    BuildingID bId{};
    int bIdx = 0;
    int rIdx = 0;
};

}  // namespace marrowfen::Guide
