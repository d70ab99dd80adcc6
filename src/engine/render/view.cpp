/*
 * Builds a camera's world-to-clip matrix and judges by the view what is worth drawing. Both
 * factories multiply a left-handed projection by WorldToEye. Perspective leaves halfHeight at 0,
 * so such a view shows detail and is not rough at any distance.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace marrowfen {
namespace {

// An orthographic view reaches behind its camera too, so that zooming out never cuts the ground.
constexpr float kOrthographicReach = 1000;
constexpr float kDetailHalfHeight = 62;
// A wide window takes in much more at the same zoom.
constexpr float kDetailHalfWidth = 90;
constexpr float kRoughPixelsToAUnit = 11;
constexpr float kNear = 0.5F;
constexpr float kFar = 600;

// The conjugate is the inverse only for a quaternion of unit length, so `rotation` must be one.
Mat4 WorldToEye(Vec3 position, Quat rotation) {
    const Quat inverse = glm::conjugate(rotation);
    return Compose(inverse * -position, inverse, Vec3(1));
}

}  // namespace

View View::Orthographic(Vec3 position, Quat rotation, float halfHeight, Vec2 pixels) {
    const float halfWidth = halfHeight * pixels.x / pixels.y;
    const Mat4 projection = glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight,
                                            -kOrthographicReach, kOrthographicReach);
    return {position, rotation, halfHeight, pixels, projection * WorldToEye(position, rotation)};
}

View View::Perspective(Vec3 position, Quat rotation, float fieldOfView, Vec2 pixels) {
    const Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(fieldOfView), pixels.x / pixels.y, kNear, kFar);
    return {position, rotation, 0, pixels, projection * WorldToEye(position, rotation)};
}

bool View::ShowsDetail() const {
    return halfHeight <= kDetailHalfHeight && halfHeight * pixels.x / pixels.y <= kDetailHalfWidth;
}

bool View::IsRough() const {
    // A halfHeight of 40 shows 80 units, so the view is rough below 880 pixels of height.
    return pixels.y < 2 * halfHeight * kRoughPixelsToAUnit;
}

bool View::MayShow(const Box& box) const {
    const Mat4 rows = glm::transpose(worldToClip);
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0F;
    for (const Vec4 side : {rows[0], -rows[0], rows[1], -rows[1]}) {
        const Vec4 plane = rows[3] + side;
        // Tests the corner furthest towards the inside of each side plane; if even that is
        // outside, the whole box is. The near and far planes are not tested.
        if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace marrowfen
