/*
 * Keeps a Detour mesh in step with the registered shapes and answers searches on it. A change to
 * the shapes only leaves a note; Refresh, which the questions run first, repaints the affected
 * tiles and raises the version. A path comes in two stages: Detour finds a corridor of polygons,
 * then PullTaut turns that into corner points and drops the needless ones. A Flood keeps the
 * result of one wide search as parent links, which TraceFrom follows to get a corridor without
 * searching, and it compares versions to know when to search again.
 */
#include "engine/nav/walk_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <limits>

#include "engine/nav/walk_shapes.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

// Detour packs tile, polygon and salt into a 32-bit reference. 4096 tiles take 12 bits and 1024
// polygons 10, leaving the 10 salt bits that init insists on, so doubling either limit makes it
// fail.
constexpr int kMaxTiles = 4096;
constexpr int kMaxTilePolygons = 1024;
constexpr int kSearchNodes = 16384;
constexpr int kMaxCorridor = 1024;
constexpr int kMaxCorners = 256;
constexpr float kNearReach = 1;
constexpr float kFarthestReach = 256;
constexpr float kEverywhere = 1e5F;
// Corners lie exactly on the mesh's edge, where a ray could start on the wrong side.
constexpr float kRayInset = 0.05F;

const dtQueryFilter kAnyPolygon;

// Tile (2, 1) gets 2 + 4096 = 4098. Negative coordinates work too; keys stay distinct while the x
// values in use span fewer than kMaxTiles.
int KeyOf(WalkTile::Coordinates at) {
    return at.x + at.y * kMaxTiles;
}

// Compares bounding boxes only, borders included. An outline let through needlessly does no harm,
// since Paint tests every cell centre.
bool Touches(const Outline& outline, WalkTile::Coordinates at) {
    const Vec2 origin = Vec2(at) * WalkTile::kSize;
    return outline.max.x >= origin.x && outline.min.x <= origin.x + WalkTile::kSize &&
           outline.max.y >= origin.y && outline.min.y <= origin.y + WalkTile::kSize;
}

}  // namespace

WalkMesh::WalkMesh()
    : _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams params{
        {0, 0, 0}, WalkTile::kSize, WalkTile::kSize, kMaxTiles, kMaxTilePolygons};
    if (dtStatusFailed(_mesh->init(&params)) ||
        dtStatusFailed(_query->init(_mesh.get(), kSearchNodes))) {
        Fail("cannot set up the walking mesh");
    }
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
WalkMesh::~WalkMesh() = default;

// Keeps the shape's address, so the shape must be removed before it is destroyed. No tile is
// marked yet, as the outlines are still unread.
void WalkMesh::Add(const WalkShape& shape) {
    _shapes.push_back({&shape, shape.IsSolid(), {}});
    _isStale = true;
}

void WalkMesh::Remove(const WalkShape& shape) {
    const auto found = std::find_if(_shapes.begin(), _shapes.end(),
                                    [&](const Shape& each) { return each.source == &shape; });
    if (found != _shapes.end()) {
        // Uses the outlines as they were last painted, and must come before the erase that
        // destroys them. A shape that was never read has none and leaves no tile to repaint.
        MarkStale(found->outlines);
        _shapes.erase(found);
    }
}

// Marks each tile under the bounding box: with tiles 16 wide, an outline from x = -1 to 17 marks
// columns -1, 0 and 1. Duplicates are welcome, since Refresh weeds them out.
void WalkMesh::MarkStale(const std::vector<Outline>& outlines) {
    for (const Outline& outline : outlines) {
        const WalkTile::Coordinates first = WalkTile::Holding(outline.min);
        const WalkTile::Coordinates last = WalkTile::Holding(outline.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                _staleTiles.emplace_back(x, z);
            }
        }
        _isStale = true;
    }
}

void WalkMesh::Refresh() {
    if (!_isStale) {
        return;
    }
    for (Shape& shape : _shapes) {
        if (!std::exchange(shape.isRead, true)) {
            shape.outlines = shape.source->Outlines();
            MarkStale(shape.outlines);
        }
    }
    // Cleared only after the loop, because MarkStale sets it again.
    _isStale = false;
    ++_version;
    std::vector<WalkTile::Coordinates> tiles = std::exchange(_staleTiles, {});
    // Vectors have no order of their own, so the key supplies one; it brings duplicates together
    // for std::unique.
    std::sort(tiles.begin(), tiles.end(), [](auto a, auto b) { return KeyOf(a) < KeyOf(b); });
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    for (const WalkTile::Coordinates at : tiles) {
        Guarded("the walking mesh", [&] { Rebuild(at); });
    }
}

// Starts from a blank tile, in which every cell is closed, and paints all shapes afresh. That is
// how a removed shape vanishes.
void WalkMesh::Rebuild(WalkTile::Coordinates at) {
    WalkTile& tile = _tiles.insert_or_assign(KeyOf(at), WalkTile(at)).first->second;
    // All ground first, then all cuts, so a cut wins over ground whatever order they were added
    // in.
    for (const bool solid : {false, true}) {
        for (const Shape& shape : _shapes) {
            for (const Outline& outline : shape.outlines) {
                if (shape.solid == solid && Touches(outline, at)) {
                    tile.Paint(outline, !solid);
                }
            }
        }
    }
    tile.BuildInto(*_mesh);
}

int WalkMesh::Version() {
    Refresh();
    return _version;
}

dtNavMesh& WalkMesh::Polygons() {
    Refresh();
    return *_mesh;
}

// Gives polygon 0 and the levelled place itself when nothing is found, because Detour writes the
// point only along with a polygon.
WalkMesh::Spot WalkMesh::Locate(Vec3 place) {
    Refresh();
    const Vec3 level = Flattened(place);
    Spot spot{0, level};
    // Reaches 1, 2, 4 and so on up to 256. At reach 2 a find at offset (2, 2) is 2.83 away, so the
    // search goes on and can accept it at reach 4.
    for (float reach = kNearReach; reach <= kFarthestReach; reach *= 2) {
        const Vec3 extents(reach);
        _query->findNearestPoly(&level.x, &extents.x, &kAnyPolygon, &spot.polygon, &spot.place.x);
        // A find beyond the reach may have a nearer rival just outside the searched square.
        if (spot.polygon != 0 && glm::distance(spot.place, level) <= reach) {
            break;
        }
    }
    return spot;
}

Vec3 WalkMesh::Nearest(Vec3 place) {
    return Locate(place).place;
}

// Reads the painted cells without a Detour search. A tile that was never painted counts as closed.
bool WalkMesh::IsOpen(Vec3 place) {
    Refresh();
    const auto tile = _tiles.find(KeyOf(WalkTile::Holding(GroundOf(place))));
    return tile != _tiles.end() && tile->second.IsOpen(GroundOf(place));
}

bool WalkMesh::IsClear(Vec3 from, Vec3 to) {
    const Vec3 inset = Normalized(to - from) * kRayInset;
    const Spot start = Locate(from + inset);
    const Vec3 end = to - inset;
    dtRaycastHit hit{};
    const dtStatus status =
        _query->raycast(start.polygon, &start.place.x, &end.x, &kAnyPolygon, 0, &hit);
    // Detour sets t to the largest float when the ray gets to its end, and to a fraction of the
    // way when a wall stops it. Without a start polygon the call fails, which counts as not clear.
    return dtStatusSucceed(status) && hit.t == std::numeric_limits<float>::max();
}

Path WalkMesh::FindPath(Vec3 from, Vec3 to) {
    const Spot start = Locate(from);
    Spot goal = Locate(to);
    std::vector<Polygon> corridor(kMaxCorridor);
    int count = 0;
    _query->findPath(start.polygon, goal.polygon, &start.place.x, &goal.place.x, &kAnyPolygon,
                     corridor.data(), &count, kMaxCorridor);
    // Happens when either end has no polygon, as on an empty mesh.
    if (count == 0) {
        return Path::Straight(start.place, goal.place);
    }
    corridor.resize(static_cast<size_t>(count));
    // Detour returns the way to the polygon nearest the goal when it cannot get there, so the goal
    // moves to the closest point of the last polygon. The old goal is copied first because the
    // call writes over it.
    if (corridor.back() != goal.polygon) {
        const Vec3 unreachable = goal.place;
        _query->closestPointOnPoly(corridor.back(), &unreachable.x, &goal.place.x, nullptr);
    }
    return PullTaut(corridor, start.place, goal.place);
}

Path WalkMesh::PullTaut(const std::vector<Polygon>& corridor, Vec3 from, Vec3 to) {
    std::array<float, kMaxCorners * 3> corners{};
    int count = 0;
    _query->findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()),
                             corners.data(), nullptr, nullptr, &count, kMaxCorners);
    Path path{{from}, Path::Kind::Searched};
    // Corner 0 is the start, which the path already holds. Each corner takes three floats, so
    // corner 2 begins at index 6.
    for (int i = 1; i < count; ++i) {
        path.points.emplace_back(corners[i * 3], 0, corners[i * 3 + 2]);
    }
    SkipNeedlessCorners(path.points);
    return path;
}

// A search measures between the middles of polygon edges, so in the open it picks corridors that
// bend round nothing.
void WalkMesh::SkipNeedlessCorners(std::vector<Vec3>& points) {
    // Stays between the first and last points, which are never removed. Adding to i, not
    // subtracting from the size, keeps an empty list from wrapping round.
    for (size_t i = 1; i + 1 < points.size();) {
        if (IsClear(points[i - 1], points[i + 1])) {
            points.erase(points.begin() + static_cast<ptrdiff_t>(i));
            // The point before the gap has a new neighbour, so it is tested again: once C goes
            // from A B C D, B is judged by the line from A to D. Stopping at 1 protects the start.
            i = std::max<size_t>(i - 1, 1);
        } else {
            ++i;
        }
    }
}

Flood WalkMesh::FloodFrom(Vec3 start) {
    const Spot spot = Locate(start);
    std::vector<Polygon> reached(kSearchNodes);
    std::vector<Polygon> parents(kSearchNodes);
    int count = 0;
    _query->findPolysAroundCircle(spot.polygon, &spot.place.x, kEverywhere, &kAnyPolygon,
                                  reached.data(), parents.data(), nullptr, &count, kSearchNodes);
    Flood flood;
    flood._start = start;
    // Current, because Locate has just refreshed the mesh. The start is kept as given, not as
    // located, so a repeated flood can find its nearest ground anew.
    flood._version = _version;
    flood._parents.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        flood._parents.emplace_back(reached[i], parents[i]);
    }
    // TraceFrom looks polygons up by binary search.
    std::sort(flood._parents.begin(), flood._parents.end());
    return flood;
}

// Climbs from the polygon under `from` to its parent, and so on to the start polygon, whose parent
// is 0. The corridor therefore comes out in walking order.
Path Flood::TraceFrom(Vec3 from) {
    auto& mesh = Shared<WalkMesh>();
    if (_version != mesh.Version()) {
        *this = mesh.FloodFrom(_start);
    }
    const WalkMesh::Spot spot = mesh.Locate(from);
    std::vector<WalkMesh::Polygon> corridor;
    for (WalkMesh::Polygon polygon = spot.polygon; polygon != 0;) {
        // Paired with 0, the polygon sorts no later than its own entry, so the bound lands on that
        // entry if there is one.
        const auto entry =
            std::lower_bound(_parents.begin(), _parents.end(), std::pair(polygon, 0U));
        if (entry == _parents.end() || entry->first != polygon) {
            // The flood never got here. An empty corridor hands the matter to FindPath, which goes
            // as near as it can.
            corridor.clear();
            break;
        }
        corridor.push_back(polygon);
        polygon = entry->second;
    }
    return corridor.empty() ? mesh.FindPath(from, _start)
                            : mesh.PullTaut(corridor, spot.place, mesh.Nearest(_start));
}

}  // namespace marrowfen
