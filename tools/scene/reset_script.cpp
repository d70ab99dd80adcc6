/*
 * Rounds the local placements of nodes in place. Each method widens the roots through WithChildren
 * and then rewrites one part of the transform; `IsAll` matters only to positions.
 */
#include "scene/reset_script.h"

#include <cmath>

namespace marrowfen {
namespace {

constexpr float kHundredths = 100;
constexpr float kTurn = 90;

// Halves go to the even neighbour.
Vec3 Rounded(Vec3 vector, float stepsPerUnit) {
    // With 100 steps per unit, 1.237 becomes 123.7, then 124, then 1.24.
    const Vec3 steps = vector * stepsPerUnit;
    return Vec3(std::nearbyint(steps.x), std::nearbyint(steps.y), std::nearbyint(steps.z)) /
           stepsPerUnit;
}

std::vector<Node*> WithChildren(std::vector<Node*> nodes, bool allTheWayDown) {
    // The list grows while it is walked, hence an index, which survives reallocation. Stopping at
    // the given count leaves grandchildren out.
    for (size_t i = 0, given = nodes.size(); i < (allTheWayDown ? nodes.size() : given); ++i) {
        const std::vector<Node*> children = nodes[i]->Children();
        nodes.insert(nodes.end(), children.begin(), children.end());
    }
    return nodes;
}

}  // namespace

void ResetScript::ResetPosition() const {
    for (Node* node : WithChildren(roots, IsAll)) {
        node->SetLocalPosition(Rounded(node->LocalPosition(), kHundredths));
    }
}

void ResetScript::ResetScale() const {
    for (Node* node : WithChildren(roots, false)) {
        node->SetLocalScale(Rounded(node->LocalScale(), kHundredths));
    }
}

void ResetScript::ResetRotate() const {
    for (Node* node : WithChildren(roots, false)) {
        const Vec3 angles = Rounded(ToEuler(node->LocalRotation()), 1);
        node->SetLocalRotation(FromEuler({angles.x, kTurn, angles.z}));
    }
}

}  // namespace marrowfen
