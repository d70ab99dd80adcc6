/*
 * Finds which target a tap reaches by casting a ray from the main camera through the active box
 * colliders. A collider's owner is looked up through its node's parents each time, so no list of
 * shapes has to be kept up to date.
 */
#include "engine/input/tap_target.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

TapTarget* TargetOf(const BoxCollider& collider) {
    // If the target found here is inactive the answer is null; no other one further up is tried.
    TapTarget* target = collider.GetNode().TryGetInParents<TapTarget>();
    return collider.IsActive() && target && target->IsActive() ? target : nullptr;
}

}  // namespace

void TapTarget::Describe(Fields<TapTarget>& fields) {
    fields.Field("onTap", &TapTarget::onTap);
}
MARROWFEN_COMPONENT(TapTarget);

TapTarget* TapTarget::At(Vec2 screenPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const Ray ray = camera->ScreenRay(screenPosition);
    TapTarget* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    Shared<ComponentList<BoxCollider>>().ForEachActive([&](const BoxCollider& collider) {
        const std::optional<float> distance = collider.Hit(ray);
        // The owner is looked up last, only for a box nearer than the best so far.
        if (distance && *distance < nearestDistance && TargetOf(collider)) {
            nearest = TargetOf(collider);
            nearestDistance = *distance;
        }
    });
    return nearest;
}

std::vector<BoxCollider*> TapTarget::Colliders() const {
    std::vector<BoxCollider*> colliders = GetNode().AllInChildren<BoxCollider>(Inactive::Skip);
    // An inactive target ends up with no colliders, as TargetOf gives null for each.
    std::erase_if(colliders, [this](const BoxCollider* each) { return TargetOf(*each) != this; });
    return colliders;
}

}  // namespace marrowfen
