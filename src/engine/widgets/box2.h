// An upright box in a plane: layout units, pixels or texture coordinates.
#pragma once

#include "engine/base/geometry.h"

namespace marrowfen {

struct Box2 {
    Vec2 min{0};
    Vec2 max{0};

    static Box2 Around(Vec2 center, Vec2 size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }
    Vec2 Center() const { return (min + max) / 2.0F; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box2 Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box2 Cut(const Box2& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Box2 Joined(const Box2& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    // The upright box round this one once it is transformed.
    Box2 Transformed(const Mat4& matrix) const {
        const Box moved = Box{{min, 0}, {max, 0}}.Transformed(matrix);
        return {moved.min, moved.max};
    }
};

// The largest factor by which `size` still fits in `room`.
inline float ScaleToFit(Vec2 size, Vec2 room) {
    return glm::min(room.x / size.x, room.y / size.y);
}

}  // namespace marrowfen
