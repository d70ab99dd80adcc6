// Shapes on the ground, seen from above: a Vec2 here is a place's x and z.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

inline Vec2 GroundOf(Vec3 place) {
    return {place.x, place.z};
}

inline Vec3 OnGround(Vec2 place) {
    return {place.x, 0, place.y};
}

// A polygon in world space with its bounds.
struct Outline {
    explicit Outline(std::vector<Vec2> points) : corners(std::move(points)) {
        min = max = corners.at(0);
        for (const Vec2 corner : corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }

    std::vector<Vec2> corners;
    Vec2 min;
    Vec2 max;
};

}  // namespace marrowfen
