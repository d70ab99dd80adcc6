// Fills the gaps of a path with evenly spaced points, each a child of the point before it.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace marrowfen {

struct WayPointGenerator {
    void Generator() const;
    // Removes the children of every point.
    void Clear() const;

    // In order; null for one that is missing.
    std::vector<Node*> points;
    // The largest gap that is left.
    float maxSpace = 0;
};

}  // namespace marrowfen
