/*
 * Paints outlines into a grid of cells and turns the grid into one tile of a Detour mesh. Paint
 * may run many times, later calls overwriting earlier ones, and BuildInto then traces the open
 * cells into regions, contours and polygons and swaps the result into the mesh. Coordinates in the
 * grid count cells from the tile's origin.
 */
#include "engine/nav/walk_tile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/failure.h"
#include "engine/nav/walk_shapes.h"

namespace marrowfen {
namespace {

constexpr int kCells = WalkTile::kCells;
// How far, in cells, a polygon's edge may stray from the painted one.
constexpr float kMaxEdgeError = 0.9F;
constexpr float kHeadroom = 2;

using Cells = std::array<unsigned char, kCells * kCells>;

// For each cell: in the low four bits the sides with a neighbour in the tile, in the high four
// those that lead to the next tile.
constexpr Cells MakeConnections() {
    Cells connections{};
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            // The sides are 1 for low x, 2 for high z, 4 for high x and 8 for low z. Cell (0, 0)
            // has borders 1 + 8 = 9 and neighbours 6, which gives 0x96; an inner cell gives 0x0F.
            const int borders = (x == 0 ? 1 : 0) | (z == kCells - 1 ? 2 : 0) |
                                (x == kCells - 1 ? 4 : 0) | (z == 0 ? 8 : 0);
            connections[x + z * kCells] =
                static_cast<unsigned char>((borders << 4) | (~borders & 0xF));
        }
    }
    return connections;
}
constexpr Cells kConnections = MakeConnections();

// The first cell whose centre lies at or beyond the offset.
int FirstCellFrom(float offset) {
    // Cell n has its centre at (n + 0.5) * 0.25. Offset 1 gives ceil(4 - 0.5) = 4, whose centre is
    // 1.125, while that of cell 3 is 0.875. The clamp cuts shapes off at the tile, and kCells
    // serves as an end past the last cell.
    return std::clamp(static_cast<int>(std::ceil(offset / WalkTile::kCellSize - 0.5F)), 0, kCells);
}

// The builder's intermediate results, freed together.
struct Polygons {
    Polygons() = default;
    // A copy would free the same results twice.
    Polygons(const Polygons&) = delete;
    Polygons& operator=(const Polygons&) = delete;
    ~Polygons() {
        dtFreeTileCachePolyMesh(&memory, mesh);
        dtFreeTileCacheContourSet(&memory, contours);
    }

    // Each stage works on what the one before it left, and the first failure stops the chain. The
    // heights are all zero because the ground is flat.
    bool Trace(Cells& areas) {
        dtTileCacheLayerHeader header{};
        header.width = header.height = kCells;
        Cells heights{};
        // Copied because the layer takes pointers to data that is not const.
        Cells connections = kConnections;
        Cells regions{};
        dtTileCacheLayer layer{&header,       0, heights.data(), areas.data(), connections.data(),
                               regions.data()};
        return dtStatusSucceed(dtBuildTileCacheRegions(&memory, layer, 1)) &&
               dtStatusSucceed(
                   dtBuildTileCacheContours(&memory, layer, 1, kMaxEdgeError, *contours)) &&
               dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *contours, *mesh));
    }

    // Must stay the first member: the two allocations below use it as they are initialised, and
    // the destructor frees through it.
    dtTileCacheAlloc memory;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&memory);
    dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&memory);
};

dtNavMeshCreateParams TileParams(const dtTileCachePolyMesh& polygons, WalkTile::Coordinates at) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = params.walkableClimb = kHeadroom;
    params.walkableRadius = WalkCut::kClearance;
    params.tileX = at.x;
    params.tileY = at.y;
    params.cs = params.ch = WalkTile::kCellSize;
    // The polygons' vertices count cells from this corner. In tile (1, 0), a vertex at cell 8 lies
    // at x = 16 + 8 * 0.25 = 18.
    params.bmin[0] = static_cast<float>(at.x) * WalkTile::kSize;
    params.bmin[2] = static_cast<float>(at.y) * WalkTile::kSize;
    params.bmax[0] = params.bmin[0] + WalkTile::kSize;
    params.bmax[1] = kHeadroom;
    params.bmax[2] = params.bmin[2] + WalkTile::kSize;
    return params;
}

}  // namespace

// Works row by row: finds where the outline crosses the line through the cell centres, then fills
// between each pair of crossings. The outline needs at least one corner.
void WalkTile::Paint(const Outline& outline, bool open) {
    const unsigned char area = open ? DT_TILECACHE_WALKABLE_AREA : DT_TILECACHE_NULL_AREA;
    const int endRow = FirstCellFrom(outline.max.y - _origin.y);
    std::vector<int> crossings;
    for (int row = FirstCellFrom(outline.min.y - _origin.y); row < endRow; ++row) {
        const float z = _origin.y + (static_cast<float>(row) + 0.5F) * kCellSize;
        crossings.clear();
        // Starting from the last corner closes the outline.
        Vec2 from = outline.corners.back();
        for (const Vec2 to : outline.corners) {
            // Counts a corner that lies exactly on the line as being on one side, so the crossings
            // come in pairs. Level edges never pass, which keeps the division below from being by
            // zero.
            if ((from.y > z) != (to.y > z)) {
                const float x = from.x + (to.x - from.x) * (z - from.y) / (to.y - from.y);
                crossings.push_back(FirstCellFrom(x - _origin.x));
            }
            from = to;
        }
        std::sort(crossings.begin(), crossings.end());
        const auto rowStart = _areas.begin() + row * kCells;
        // Crossings at 1 and 2 from the origin become cells 4 and 8, which fills 4 to 7. Two
        // outlines that share an edge thus leave no gap between them.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            std::fill(rowStart + crossings[i], rowStart + crossings[i + 1], area);
        }
    }
}

bool WalkTile::IsOpen(Vec2 place) const {
    // The clamp catches a place that rounding puts on the far edge, where the cell would be 64.
    const Coordinates cell = glm::clamp(Coordinates((place - _origin) / kCellSize), 0, kCells - 1);
    return _areas[cell.x + cell.y * kCells] != DT_TILECACHE_NULL_AREA;
}

void WalkTile::BuildInto(dtNavMesh& mesh) {
    // Detour refuses a tile where one already stands, so the old one goes first. Where there is
    // none, the call fails harmlessly.
    mesh.removeTile(mesh.getTileRefAt(_at.x, _at.y, 0), nullptr, nullptr);
    Polygons polygons;
    if (!polygons.Trace(_areas)) {
        Fail("the walking mesh is too intricate near {}, {}", _origin.x, _origin.y);
    }
    // A wholly closed tile is no error, but Detour cannot make data without vertices.
    if (polygons.mesh->npolys == 0) {
        return;
    }
    // The default search filter passes over polygons without a flag.
    std::fill_n(polygons.mesh->flags, polygons.mesh->npolys, 1);
    dtNavMeshCreateParams params = TileParams(*polygons.mesh, _at);
    unsigned char* data = nullptr;
    int size = 0;
    // The flag hands the data to the mesh, which frees it with the tile, but only if the tile is
    // added. Otherwise it is still ours to free, and it is null if it was never made.
    if (!dtCreateNavMeshData(&params, &data, &size) ||
        dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Fail("the walking mesh has no room for the ground near {}, {}", _origin.x, _origin.y);
    }
}

}  // namespace marrowfen
