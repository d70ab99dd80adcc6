/*
 * Supplies the light of a scene: a default Daylight in which the background alone changes, blended
 * towards kNightSky by the share that SetNightShare last stored in Shared<Nightfall>.
 */
#include "engine/render/sun.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr Color kNightSky{0.09F, 0.12F, 0.3F};

struct Nightfall {
    float share = 0;
};

}  // namespace

Daylight Daylight::OverShoulder(Quat viewRotation) {
    return {.direction = viewRotation * Vec3(0.3F, -0.62F, 0.72F)};
}

Daylight Sun::Current() {
    Daylight light;
    light.background = Lerp(light.background, kNightSky, Shared<Nightfall>().share);
    return light;
}

void Sun::SetNightShare(float share) {
    Shared<Nightfall>().share = share;
}

}  // namespace marrowfen
