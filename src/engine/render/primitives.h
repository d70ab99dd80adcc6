// The two forms that every piece of a model comes down to, each in its own space, standing on y =
// 0. content/lib/shapes.lua counts their triangles by the same rules.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

// The normals say which side of a triangle is outside; the order of its corners does not.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> triangles;
};

// An outline of (x, z) points raised to a height.
struct Prism {
    std::vector<Vec2> outline;
    float height = 0;
    float bevel = 0;
    Vec2 taper{1};
    bool hasUnderside = false;
};

// A profile of (radius, y) points spun about y.
struct Lathe {
    std::vector<Vec2> profile;
    int sides = 0;
    // Degrees, centred on +z; 0 for all the way round.
    float arc = 0;
    bool isFaceted = false;
    bool hasUnderside = false;
};

Surface SurfaceOf(Prism prism);
Surface SurfaceOf(const Lathe& lathe);

}  // namespace marrowfen
