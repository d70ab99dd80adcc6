/*
 * Converts between world, viewport and screen positions for a node's point of view, and picks the
 * camera to use among the active ones. The conversions rest on HalfExtent, which hides the
 * difference between perspective and orthographic views. They read the runtime's screen size at
 * each call, so results follow a resize at once.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/fields.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

// The least upright part of a unit direction that still counts as looking up or down.
constexpr float kLevel = 1e-5F;

Vec2 ScreenSize() {
    return Runtime::Current().ScreenSize();
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Field("main", &Camera::_main)
        .Field("draws", &Camera::_draws)
        .Field("priority", &Camera::_priority)
        .Field("size", &Camera::_size)
        .Field("fieldOfView", &Camera::_fieldOfView);
}
MARROWFEN_COMPONENT(Camera);

void Camera::OnCreate() {
    Shared<ComponentList<Camera>>().Add(*this);
}

Camera* Camera::Main() {
    Camera* found = nullptr;
    Shared<ComponentList<Camera>>().ForEachActive([&found](Camera& camera) {
        if (camera._main && !found) {
            found = &camera;
        }
    });
    return found;
}

// The highest priority wins, and among equals the one listed last, because of the >=. Main()
// instead keeps the first it meets.
Camera* Camera::Shown() {
    Camera* found = nullptr;
    Shared<ComponentList<Camera>>().ForEachActive([&found](Camera& camera) {
        if (camera._draws && (!found || camera._priority >= found->_priority)) {
            found = &camera;
        }
    });
    return found;
}

// A field of view of 90 degrees at distance 10 gives a half height of 10 * tan(45°) = 10. An
// orthographic size of 20 on a screen of 1600 by 800 gives (40, 20) at whatever distance.
Vec2 Camera::HalfExtent(float distance) const {
    const float halfHeight =
        _fieldOfView > 0 ? distance * std::tan(glm::radians(_fieldOfView / 2)) : _size;
    return {halfHeight * ScreenSize().x / ScreenSize().y, halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the node's rotation.
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    return {Vec2(local) / HalfExtent(local.z) / 2.0F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

// The inverse of WorldToViewport: 0 to 1 is stretched to -1 to 1, then scaled by the extent at
// distance z.
Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0F - 1.0F) * HalfExtent(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Ray Camera::ViewportRay(Vec2 point) const {
    // At distance 0 a perspective extent is zero, so the rays all start at the node; orthographic
    // ones start side by side and run parallel.
    const Vec3 origin = ViewportToWorld({point, 0});
    if (_fieldOfView > 0) {
        return {origin, Normalized(ViewportToWorld({point, 1}) - origin)};
    }
    return {origin, GetNode().Forward()};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(point / ScreenSize());
}

Vec3 Camera::GroundPoint(Vec2 viewportPoint) const {
    const Ray ray = ViewportRay(viewportPoint);
    if (std::abs(ray.direction.y) < kLevel) {
        Fail("{} does not look at the ground", Label());
    }
    // Solves origin.y + t * direction.y = 0: from a height of 10 with direction.y = -0.5, t is 20.
    return Flattened(ray.At(-ray.origin.y / ray.direction.y));
}

bool Camera::Sees(Vec3 point) const {
    const Vec3 at = WorldToViewport(point);
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

View Camera::GetView() const {
    const Node& node = GetNode();
    return _fieldOfView > 0
               ? View::Perspective(node.Position(), node.Rotation(), _fieldOfView, ScreenSize())
               : View::Orthographic(node.Position(), node.Rotation(), _size, ScreenSize());
}

}  // namespace marrowfen
