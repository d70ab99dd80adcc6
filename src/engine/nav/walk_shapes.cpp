/*
 * Turns the boxes and polygons of a node into world-space outlines for the walking mesh. A shape
 * registers with the shared WalkMesh on activation and withdraws on deactivation; in between, the
 * mesh calls Outlines() once, at its next refresh, and keeps the result.
 */
#include "engine/nav/walk_shapes.h"

#include "engine/content/fields.h"
#include "engine/nav/walk_mesh.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

void GroundBox::Describe(Fields<GroundBox>& fields) {
    fields.Field("center", &GroundBox::center)
        .Field("size", &GroundBox::size)
        .Field("rotation", &GroundBox::rotation);
}

void WalkShape::OnActivate() {
    Shared<WalkMesh>().Add(*this);
}

void WalkShape::OnDeactivate() {
    Shared<WalkMesh>().Remove(*this);
}

// Transforms the centre and the two half sides of each box, then builds the corners from them.
std::vector<Outline> WalkShape::BoxOutlines(float margin) const {
    std::vector<Outline> outlines;
    for (const GroundBox& box : boxes) {
        const Vec3 center = GetNode().ToWorld(OnGround(box.center));
        const Quat turn = FromEuler({0, box.rotation, 0});
        const auto halfSide = [&](Vec3 axis, float length) {
            // The difference of two world points carries whatever the node's transform does to the
            // length. The margin is added after that with rotation alone, so the clearance stays
            // the same in world units on a scaled node.
            const Vec3 half =
                GetNode().ToWorld(OnGround(box.center) + turn * axis * (length / 2)) - center;
            return GroundOf(half + GetNode().Rotation() * turn * axis * margin);
        };
        const Vec2 middle = GroundOf(center);
        const Vec2 x = halfSide(kRight, box.size.x);
        const Vec2 z = halfSide(kForward, box.size.y);
        // The corners go round the box in order, as Paint joins each to the next.
        outlines.emplace_back(
            std::vector{middle - x - z, middle + x - z, middle + x + z, middle - x + z});
    }
    return outlines;
}

void WalkGround::Describe(Fields<WalkGround>& fields) {
    fields.Field("boxes", &WalkGround::boxes).Field("polygons", &WalkGround::polygons);
}
MARROWFEN_COMPONENT(WalkGround);

std::vector<Outline> WalkGround::Outlines() const {
    std::vector<Outline> outlines = BoxOutlines(0);
    // Taken by value, so that the conversion leaves the component's own local corners alone.
    for (std::vector<Vec2> corners : polygons) {
        for (Vec2& corner : corners) {
            corner = GroundOf(GetNode().ToWorld(OnGround(corner)));
        }
        outlines.emplace_back(std::move(corners));
    }
    return outlines;
}

void WalkCut::Describe(Fields<WalkCut>& fields) {
    fields.Field("boxes", &WalkCut::boxes);
}
MARROWFEN_COMPONENT(WalkCut);

}  // namespace marrowfen
