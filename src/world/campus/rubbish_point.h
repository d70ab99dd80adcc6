// A spot in a dormitory bedroom where one piece of rubbish can lie, as its child.
#pragma once

#include <string>

#include "core/constants/ids.h"
#include "engine/scene/component.h"

namespace marrowfen {

class RubbishPoint : public Component {
public:
    static void Describe(Fields<RubbishPoint>& fields);
    static std::string IdOf(int roomIndex, int number);

    bool IsHad() const;
    // Its position among its siblings.
    int Number() const;
    // Its name in the save.
    std::string PointId() const { return IdOf(roomIndex, Number()); }
    void Drop(int kind);
    void Sweep();

    BuildingID buildingID = BuildingID::Dormitory;
    RoomID id = RoomID::BedRoom;
    int roomIndex = 0;
    // The kind of rubbish lying there.
    int typeIndex = 0;
};

}  // namespace marrowfen
