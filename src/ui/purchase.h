// A building or a room that is for sale, priced at the moment it is offered.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"
#include "engine/base/geometry.h"

namespace marrowfen {

struct Purchase {
    static Purchase OfBuilding(BuildingID bId, int bIdx);
    static Purchase OfRoom(BuildingID bId, int bIdx, int rIdx);

    // Text keys.
    std::string name;
    std::string description;
    std::string picture;
    std::vector<StudentPropertyName> properties;
    float price = 0;
    // Where the camera looks; none when the campus's scene lacks the thing.
    std::optional<Vec3> focus;
    std::function<bool()> isBuilt;
    std::function<void()> build;
};

}  // namespace marrowfen
