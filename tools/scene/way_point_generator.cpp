/*
 * Takes a path's nodes in neighbouring pairs and hangs the points between them on the earlier
 * node, or removes such children again. Points are made through SceneFile, so they are written out
 * with the scene.
 */
#include "scene/way_point_generator.h"

#include <cmath>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "scene/scene_file.h"

namespace marrowfen {
namespace {

constexpr float kMostSteps = 10'000;

void FillGap(Node& from, const Node& to, float maxSpace) {
    // A distance of 10 with at most 3 between gives 4 steps, so three points 2.5 apart.
    const float steps = std::ceil(glm::distance(from.Position(), to.Position()) / maxSpace);
    if (steps > kMostSteps) {
        Fail("a space of {} would need more than {} points", maxSpace, kMostSteps);
    }
    for (int j = 1; j < static_cast<int>(steps); ++j) {
        const std::string name = fmt::format("Point_{}>{}", j, to.Name());
        // An existing point keeps its old place, so new spacing needs a Clear first.
        if (from.Find(name)) {
            Log::Warning("{}节点里有同名子节点，清先清除", from.Name());
            continue;
        }
        SceneFile::AddNode(from, Json::Object{{"name", name}, {"tag", "PointPath"}})
            .SetPosition(Lerp(from.Position(), to.Position(), static_cast<float>(j) / steps));
    }
}

}  // namespace

void WayPointGenerator::Generator() const {
    for (size_t i = 1; i < points.size() && maxSpace > 0; ++i) {
        // A null node drops the gaps on both its sides.
        if (points[i - 1] && points[i]) {
            FillGap(*points[i - 1], *points[i], maxSpace);
        } else {
            Log::Warning("列表有节点为空，请检查");
        }
    }
}

void WayPointGenerator::Clear() const {
    for (const Node* point : points) {
        // Walks a copy of the list, as destroying a child alters the original.
        for (Node* child : point ? point->Children() : std::vector<Node*>()) {
            child->DestroyNow();
        }
    }
}

}  // namespace marrowfen
