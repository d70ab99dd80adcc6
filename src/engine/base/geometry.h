// Vectors, rotations and boxes. Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

namespace marrowfen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Rolls about z, then pitches about x (positive looks down), then turns about y (positive turns
// right).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// The rotation whose forward axis is `forward`; no rotation for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0F, 1.0F);
}

// Interpolation stops at both ends.
template <class T>
T Lerp(T from, T to, float share) {
    return from + (to - from) * Clamp01(share);
}
Quat Lerp(Quat from, Quat to, float share);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

inline Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Box {
    Vec3 min{0};
    Vec3 max{0};

    static Box Around(Vec3 center, Vec3 size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }
    Vec3 Center() const { return (min + max) / 2.0F; }
    Vec3 Size() const { return max - min; }
    Box Joined(const Box& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    // The axis-aligned box round this one once it is transformed.
    Box Transformed(const Mat4& matrix) const;
    // How far along the ray the box begins; 0 from inside.
    std::optional<float> Hit(const Ray& ray) const;
};

}  // namespace marrowfen
