/*
 * Works out sizes and boxes from the local bounds of each node's MeshRenderer, with a default box
 * standing for a node that has none. The overload for components measures each one's node with the
 * overload for a single node, then joins the results.
 */
#include "core/mesh_bounds.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace marrowfen::Global {
namespace {

Box ModelBounds(const Node& node) {
    const auto* renderer = node.TryGet<MeshRenderer>();
    return renderer ? renderer->LocalBounds() : Box();
}

std::string TextOf(Vec3 vector) {
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

}  // namespace

Vec3 GetObjectSize(const Node& object) {
    const Mat4& world = object.WorldMatrix();
    // The lengths of the matrix's first three columns are the scale along each axis, parents'
    // scale included, and rotation does not affect them.
    const Vec3 scale(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
    const Vec3 bounds = ModelBounds(object).Size();
    Log::Debug("bounds:{} size:{}", TextOf(bounds), TextOf(bounds * scale));
    return bounds * scale;
}

Vec3 GetCenterPos(const Node& object, Vec3 point) {
    return point - ModelBounds(object).Center();
}

Box RecalculateBounds(const Node& object) {
    Box bounds = ModelBounds(object);
    for (const Node* child : object.Children()) {
        // Children without a model are passed over, so that their default box does not enter the
        // result. Only direct children count, moved by their local position.
        if (child->TryGet<MeshRenderer>()) {
            const Box own = ModelBounds(*child);
            bounds = bounds.Joined(Box::Around(own.Center() + child->LocalPosition(), own.Size()));
        }
    }
    return bounds;
}

Box RecalculateBounds(const std::vector<Component*>& components) {
    std::optional<Box> all;
    for (const Component* component : components) {
        const Box own = RecalculateBounds(component->GetNode());
        // The first box is joined with itself, so no default box is mixed in.
        all = all.value_or(own).Joined(own);
    }
    return all.value_or(Box());
}

}  // namespace marrowfen::Global
