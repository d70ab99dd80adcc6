/*
 * Builds and takes apart rotations, and fits and hits axis-aligned boxes. The functions share one
 * convention: a rotation matrix's columns are the turned right, up and forward axes. Lengths and
 * cosines spoilt by rounding are caught before they reach a division, asin or acos.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace marrowfen {
namespace {
constexpr float kTiny = 1e-6F;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first, so the order here is roll, pitch, yaw; ToEuler's formulas
    // hold for this order only.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(glm::clamp(-axes[2].y, -1.0F, 1.0F));
    // Looking straight up or down, roll and yaw turn about the same line and cannot be told apart,
    // so roll is set to 0 and yaw is read from the right axis.
    if (std::abs(axes[2].y) > 1 - kTiny) {
        return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    }
    return glm::degrees(
        Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so the cross product gives no sideways axis.
    if (x == Vec3(0)) {
        x = kRight;
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the abs. A dot product of 0.7071
    // is a half angle of 45, so 90 degrees.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, the share is a third. Equal rotations return before
    // the division when maxDegrees is not negative.
    return angle <= maxDegrees ? to : Lerp(from, to, maxDegrees / angle);
}

Quat Lerp(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Box Box::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Adds up how far each turned edge reaches along the world axes: a cube of side 2 turned 45
    // degrees about y becomes about 2.83 wide and deep, and stays 2 high.
    const Vec3 extent = glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y +
                        glm::abs(Vec3(matrix[2])) * size.z;
    return Around(Vec3(matrix * Vec4(Center(), 1)), extent);
}

std::optional<float> Box::Hit(const Ray& ray) const {
    // Starting at 0 makes a ray from inside give 0, and rules out a box wholly behind, whose
    // `leave` is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Running along this pair of faces, the ray does not cross them, so it misses unless it
        // starts between them.
        if (std::abs(ray.direction[axis]) < kTiny) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // The ray is inside once it has entered on all three axes and until it leaves on one. From
        // z = -5 along z, faces at -1 and 1 give 4 and 6.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace marrowfen
