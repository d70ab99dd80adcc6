// Measures nodes by the models they draw.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

class Component;
class Node;

namespace Global {

// In world units, along the node's own axes; zero for a node with no model.
Vec3 GetObjectSize(const Node& object);
// Where to put the node so that the middle of its model lies at the point.
Vec3 GetCenterPos(const Node& object, Vec3 point);
// The box round the node's model and its children's, in the node's own space.
Box RecalculateBounds(const Node& object);
// The box round those of the components' nodes.
Box RecalculateBounds(const std::vector<Component*>& components);

}  // namespace Global
}  // namespace marrowfen
