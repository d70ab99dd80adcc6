/*
 * Builds a graph from the roads when the component is created, and answers path requests with a
 * shortest-way search over it. Each graph enters a shared list, where Named finds it. Roads
 * connect only where their corners coincide; two that merely cross are not joined.
 */
#include "engine/nav/point_graph.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/content/fields.h"
#include "engine/nav/outline.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

// World units. Corners closer than this become one point.
constexpr float kSamePoint = 0.01F;

struct PointGraphs {
    std::vector<Ref<PointGraph>> all;
};

}  // namespace

void PointGraph::Describe(Fields<PointGraph>& fields) {
    fields.Field("name", &PointGraph::_name).Field("roads", &PointGraph::_roads);
}
MARROWFEN_COMPONENT(PointGraph);

void PointGraph::OnCreate() {
    for (const std::vector<Vec2>& road : _roads) {
        for (size_t i = 1; i < road.size(); ++i) {
            // Kept as indices, since adding a point may move the others in memory.
            const size_t from = PointAt(GetNode().ToWorld(OnGround(road[i - 1])));
            const size_t to = PointAt(GetNode().ToWorld(OnGround(road[i])));
            _points[from].neighbours.push_back(to);
            _points[to].neighbours.push_back(from);
        }
    }
    auto& graphs = Shared<PointGraphs>().all;
    // Clears out references that have become empty before adding this one.
    std::erase(graphs, Ref<PointGraph>());
    graphs.emplace_back(this);
}

const PointGraph& PointGraph::Named(std::string_view name) {
    for (const Ref<PointGraph>& graph : Shared<PointGraphs>().all) {
        // A graph in which no road has two corners has no points, and is passed over.
        if (graph && graph->_name == name && !graph->_points.empty()) {
            return *graph;
        }
    }
    Fail("there is no road graph \"{}\"", name);
}

size_t PointGraph::PointAt(Vec3 place) {
    const size_t nearest = Nearest(place);
    // In an empty graph Nearest returns 0, which is also the size, so the bound is tested before
    // the point is read.
    if (nearest < _points.size() && glm::distance(_points[nearest].place, place) < kSamePoint) {
        return nearest;
    }
    _points.push_back({place, {}});
    return _points.size() - 1;
}

size_t PointGraph::Nearest(Vec3 place) const {
    const auto nearer = [place](const Point& a, const Point& b) {
        return glm::distance(a.place, place) < glm::distance(b.place, place);
    };
    return static_cast<size_t>(std::min_element(_points.begin(), _points.end(), nearer) -
                               _points.begin());
}

// Dijkstra's search, run from the goal. With A, B and C in a row, 3 and 4 apart, and C as the
// goal, the distances become 0 for C, 4 for B and 7 for A. Following next from A then gives A, B,
// C.
Path PointGraph::FindPath(Vec3 from, Vec3 to) const {
    constexpr float kUnreached = std::numeric_limits<float>::max();
    const size_t start = Nearest(from);
    const size_t goal = Nearest(to);
    // Searching from the goal leaves each point knowing its next one.
    std::vector<float> distances(_points.size(), kUnreached);
    std::vector<size_t> next(_points.size(), goal);
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(distances.at(goal) = 0, goal);
    for (; !open.empty(); open.pop()) {
        // A copy, since the emplace below may move the queue's storage.
        const auto [distance, point] = open.top();
        for (const size_t neighbour : _points[point].neighbours) {
            const float through =
                distance + glm::distance(_points[point].place, _points[neighbour].place);
            // A point can be queued more than once. Its outdated, longer entries improve nothing
            // here and simply run out.
            if (through < distances[neighbour]) {
                distances[neighbour] = through;
                next[neighbour] = point;
                open.emplace(through, neighbour);
            }
        }
    }
    if (distances[start] == kUnreached) {
        Fail("no road of \"{}\" leads to {}, {}", _name, to.x, to.z);
    }
    // When both places have the same nearest point, the path is that single point.
    Path path{{_points[start].place}, Path::Kind::Searched};
    for (size_t point = start; point != goal; point = next[point]) {
        path.points.push_back(_points[next[point]].place);
    }
    return path;
}

}  // namespace marrowfen
