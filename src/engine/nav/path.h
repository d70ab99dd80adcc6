// A way from one place to another as a polyline on the ground. A plain value, handed to an agent.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

struct Path {
    // Searched paths go round obstacles, and are searched again when those change.
    enum class Kind { Straight, Searched };

    static Path Straight(Vec3 from, Vec3 to) { return {{from, to}, Kind::Straight}; }

    Vec3 End() const { return points.at(points.size() - 1); }
    float Length() const {
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            length += glm::length(Flattened(points[i] - points[i - 1]));
        }
        return length;
    }

    std::vector<Vec3> points;
    Kind kind = Kind::Straight;
};

}  // namespace marrowfen
