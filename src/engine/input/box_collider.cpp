/*
 * Answers two questions about a box given in its node's space: which world box encloses it, and
 * where a world ray enters it. Both read the node's world matrix on each call, so the answers
 * follow the node.
 */
#include "engine/input/box_collider.h"

#include <glm/matrix.hpp>

#include "engine/content/fields.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}
MARROWFEN_COMPONENT(BoxCollider);

void BoxCollider::OnCreate() {
    Shared<ComponentList<BoxCollider>>().Add(*this);
}

Box BoxCollider::WorldBounds() const {
    return Box::Around(center, size).Transformed(GetNode().WorldMatrix());
}

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
    const Mat4& toWorld = GetNode().WorldMatrix();
    // A scale of zero along an axis leaves no inverse, so such a box counts as missed.
    if (glm::determinant(toWorld) == 0) {
        return std::nullopt;
    }
    // The direction keeps its scale, so that distances stay those of the world.
    const Mat4 toLocal = glm::inverse(toWorld);
    // The 1 lets the node's translation move the origin, and the 0 keeps it out of the direction.
    // Under a scale of 2, a direction of length 1 becomes 0.5 long.
    const Ray local{Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))};
    return Box::Around(center, size).Hit(local);
}

}  // namespace marrowfen
