// A model's triangles in one outfit, ready to be placed in the world. Its model keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace marrowfen {

struct Mesh {
    struct Vertex {
        Vec3 position;
        // Zero on a piece that glows.
        Vec3 normal;
        Color color;
    };

    struct Triangle {
        std::array<uint32_t, 3> corners;
        // Points outwards; of any length.
        Vec3 normal;
    };

    // The pieces that share a bone and are drawn under the same conditions.
    struct Part {
        // Empty for the renderer's own node.
        std::string bone;
        bool isDetail = false;
        bool isTranslucent = false;
        std::vector<Vertex> vertices;
        std::vector<Triangle> triangles;
        Box bounds;
        // The same shape from afar: small round things have fewer sides, small bevels are square.
        std::vector<Triangle> roughTriangles;
    };

    // Round all the parts, as though they had no bones.
    Box Bounds() const {
        Box bounds = parts.empty() ? Box() : parts.front().bounds;
        for (const Part& part : parts) {
            bounds = bounds.Joined(part.bounds);
        }
        return bounds;
    }

    int TriangleCount() const {
        size_t count = 0;
        for (const Part& part : parts) {
            count += part.triangles.size();
        }
        return static_cast<int>(count);
    }

    std::vector<Part> parts;
};

}  // namespace marrowfen
