// What one picture is drawn through: a camera's matrices and the size of the picture. A plain
// value.
#pragma once

#include "engine/base/geometry.h"

namespace marrowfen {

struct View {
    // `halfHeight` is in world units.
    static View Orthographic(Vec3 position, Quat rotation, float halfHeight, Vec2 pixels);
    static View Perspective(Vec3 position, Quat rotation, float fieldOfView, Vec2 pixels);

    bool IsOrthographic() const { return halfHeight > 0; }
    Vec3 Forward() const { return rotation * kForward; }
    // The one direction that everything is seen from; zero with perspective.
    Vec3 Sight() const { return IsOrthographic() ? Forward() : Vec3(0); }
    // Whether it is close enough for the pieces marked as detail.
    bool ShowsDetail() const;
    // Whether it is far enough for the rough triangles of a mesh to pass for the true ones.
    bool IsRough() const;
    // False only when none of the box can be in the picture.
    bool MayShow(const Box& box) const;

    Vec3 position{0};
    Quat rotation = kNoRotation;
    // 0 with perspective.
    float halfHeight = 0;
    Vec2 pixels{1};
    Mat4 worldToClip{1};
};

}  // namespace marrowfen
