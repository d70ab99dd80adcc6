// What the characters in a bad special event need to know of it. A student keeps a copy for as long
// as it takes part.
#pragma once

#include <vector>

#include "data/config/campus_records.h"
#include "engine/scene/ref.h"

namespace marrowfen {

class Building;
class Node;
class Role;

struct SpecialScene {
    Ref<Building> building;
    // Where it happens.
    Ref<Node> hannpenPoint;
    // What each of the characters does, in their order.
    std::vector<ActionConfig> ActionConfigs;
    std::vector<Ref<Role>> _targetRoles;
};

}  // namespace marrowfen
