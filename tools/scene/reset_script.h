// Tidies the placements of some nodes and of their direct children.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace marrowfen {

struct ResetScript {
    // Every axis to the nearest hundredth.
    void ResetPosition() const;
    void ResetScale() const;
    // Pitch and roll to whole degrees, and the turn to 90.
    void ResetRotate() const;

    std::vector<Node*> roots;
    // Positions are tidied all the way down.
    bool IsAll = false;
};

}  // namespace marrowfen
