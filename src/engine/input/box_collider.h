// A box on a node, in the node's own space, that a tap's ray can hit while it is active.
//     { type = "BoxCollider", center = { 0, 2, 0 }, size = { 4, 4, 4 } }
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace marrowfen {

class BoxCollider : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields);

    // The axis-aligned box round it in the world.
    Box WorldBounds() const;
    // How far along a ray in the world the box begins.
    std::optional<float> Hit(const Ray& ray) const;

    Vec3 center{0};
    Vec3 size{1};

private:
    void OnCreate() override;
};

}  // namespace marrowfen
