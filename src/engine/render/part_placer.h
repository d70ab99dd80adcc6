// Copies one part of a mesh into a list of vertices in world space. It lives for that one copy.
#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "engine/render/mesh.h"

namespace marrowfen {

class PartPlacer {
public:
    // `sight` is the direction of an orthographic view; with zero, every triangle faces the eye.
    PartPlacer(const Mesh::Part& part, const Mat4& matrix, Vec3 sight, Color tint,
               std::vector<Mesh::Vertex>& vertices)
        : _part(part), _axes(matrix), _origin(matrix[3]), _tint(tint), _vertices(vertices) {
        const float determinant = glm::determinant(_axes);
        const glm::mat3 inverse = determinant == 0 ? glm::mat3(1) : glm::inverse(_axes);
        _normalMatrix = glm::transpose(inverse);
        _localSight = inverse * sight;
        _isMirrored = determinant < 0;
        _placed.assign(part.vertices.size(), kUnplaced);
    }

    // A part that is much enlarged would show its rough triangles for what they are.
    const std::vector<Mesh::Triangle>& Triangles(bool rough) const {
        return rough && glm::length(_axes[0]) < kMostRoughScale ? _part.roughTriangles
                                                                : _part.triangles;
    }

    bool FacesEye(const Mesh::Triangle& triangle) const {
        return glm::dot(triangle.normal, _localSight) <= 0;
    }

    // Only the vertices of the triangles that are added get copied.
    void Add(const Mesh::Triangle& triangle, std::vector<uint32_t>& indices) {
        indices.push_back(Place(triangle.corners[0]));
        indices.push_back(Place(triangle.corners[_isMirrored ? 2 : 1]));
        indices.push_back(Place(triangle.corners[_isMirrored ? 1 : 2]));
    }

    Vec3 Position(uint32_t placedIndex) const { return _vertices[placedIndex].position; }

private:
    static constexpr float kMostRoughScale = 1.5F;
    static constexpr uint32_t kUnplaced = UINT32_MAX;

    uint32_t Place(uint32_t index) {
        uint32_t& placed = _placed[index];
        if (placed == kUnplaced) {
            const Mesh::Vertex& vertex = _part.vertices[index];
            placed = static_cast<uint32_t>(_vertices.size());
            _vertices.push_back({_axes * vertex.position + _origin, _normalMatrix * vertex.normal,
                                 vertex.color * _tint});
        }
        return placed;
    }

    const Mesh::Part& _part;
    glm::mat3 _axes;
    Vec3 _origin;
    Color _tint;
    std::vector<Mesh::Vertex>& _vertices;
    glm::mat3 _normalMatrix;
    Vec3 _localSight;
    bool _isMirrored;
    std::vector<uint32_t> _placed;
};

}  // namespace marrowfen
