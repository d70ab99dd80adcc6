// Where characters can walk: every active WalkGround less every active WalkCut. One per runtime,
// reached as Shared<WalkMesh>(). Tiles that a change touches are rebuilt by the next question, so
// answers are never out of date.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/nav/path.h"
#include "engine/nav/walk_tile.h"

class dtNavMeshQuery;

namespace marrowfen {

class WalkShape;

// One search outward from a place over the whole mesh, after which the way there from anywhere is
// a cheap trace. It is redone when next used after the mesh has changed.
class Flood {
public:
    Vec3 Start() const { return _start; }
    Path TraceFrom(Vec3 from);

private:
    friend class WalkMesh;

    Vec3 _start{0};
    int _version = -1;
    // Each reached polygon with the next one towards the start, sorted.
    std::vector<std::pair<uint32_t, uint32_t>> _parents;
};

class WalkMesh {
public:
    WalkMesh();
    ~WalkMesh();

    // The place itself, at ground level, when there is no ground at all.
    Vec3 Nearest(Vec3 place);
    // To within a cell; far cheaper than Nearest.
    bool IsOpen(Vec3 place);
    // Between the points of the mesh nearest the two places. When the goal is out of reach the
    // path ends as near to it as one can get.
    Path FindPath(Vec3 from, Vec3 to);
    Flood FloodFrom(Vec3 start);

    // Changes whenever the mesh does.
    int Version();
    dtNavMesh& Polygons();

private:
    friend class Flood;
    friend class WalkShape;

    using Polygon = uint32_t;
    struct Spot {
        Polygon polygon = 0;
        Vec3 place{0};
    };
    struct Shape {
        const WalkShape* source;
        bool solid;
        // Read at the next rebuild, since a new node is often placed after it is made.
        std::vector<Outline> outlines;
        bool isRead = false;
    };

    void Add(const WalkShape& shape);
    void Remove(const WalkShape& shape);
    void MarkStale(const std::vector<Outline>& outlines);
    void Refresh();
    void Rebuild(WalkTile::Coordinates at);

    Spot Locate(Vec3 place);
    bool IsClear(Vec3 from, Vec3 to);
    Path PullTaut(const std::vector<Polygon>& corridor, Vec3 from, Vec3 to);
    void SkipNeedlessCorners(std::vector<Vec3>& points);

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::vector<Shape> _shapes;
    std::unordered_map<int, WalkTile> _tiles;
    std::vector<WalkTile::Coordinates> _staleTiles;
    bool _isStale = false;
    int _version = 0;
};

}  // namespace marrowfen
