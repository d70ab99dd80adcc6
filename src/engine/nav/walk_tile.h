// One square of the walking mesh as a picture of open and closed cells. The ground is flat, so
// shapes are painted straight into it, and Detour's tile builder turns it into polygons.
#pragma once

#include <array>

#include "engine/nav/outline.h"

class dtNavMesh;

namespace marrowfen {

class WalkTile {
public:
    static constexpr float kCellSize = 0.25F;
    static constexpr int kCells = 64;
    static constexpr float kSize = kCellSize * kCells;

    using Coordinates = glm::ivec2;
    static Coordinates Holding(Vec2 place) { return Coordinates(glm::floor(place / kSize)); }

    explicit WalkTile(Coordinates at) : _at(at), _origin(Vec2(at) * kSize) {}

    // Opens or closes the cells whose centres lie inside the outline.
    void Paint(const Outline& outline, bool open);
    // The place must lie in this tile.
    bool IsOpen(Vec2 place) const;
    // Replaces this tile's polygons in the mesh.
    void BuildInto(dtNavMesh& mesh);

private:
    Coordinates _at;
    Vec2 _origin;
    std::array<unsigned char, kCells * kCells> _areas{};
};

}  // namespace marrowfen
