// Makes a thing in the world answer taps, for as long as it is active.
//     { type = "TapTarget", onTap = "OnTap" }
// Its shape is the active BoxColliders on its node and below, but for those under another
// TapTarget. Of all the shapes under a tap, the nearest to the main camera gets it; a collider that
// belongs to no target hides nothing.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace marrowfen {

class BoxCollider;

class TapTarget : public Component {
public:
    static void Describe(Fields<TapTarget>& fields);

    // What a tap at a screen position would reach, leaving the interface aside; or null.
    static TapTarget* At(Vec2 screenPosition);

    std::vector<BoxCollider*> Colliders() const;

    Signal<> onTap;
};

}  // namespace marrowfen
