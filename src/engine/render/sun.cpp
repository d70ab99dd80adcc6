#include "engine/render/sun.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/fields.h"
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

void Sun::Describe(Fields<Sun>& fields) {
    fields.Field("direction", &Sun::_direction)
        .Field("sun", &Sun::_sun)
        .Field("sky", &Sun::_sky)
        .Field("bounce", &Sun::_bounce)
        .Field("background", &Sun::_background);
}
MARROWFEN_COMPONENT(Sun);

void Sun::OnCreate() {
    Shared<ComponentList<Sun>>().Add(*this);
}

Daylight Sun::Current() {
    Daylight light;
    Shared<ComponentList<Sun>>().ForEachActive([&light](const Sun& sun) {
        light = {sun._direction, sun._sun, sun._sky, sun._bounce, sun._background};
    });
    light.background = Lerp(light.background, kNightSky, Shared<Nightfall>().share);
    return light;
}

void Sun::SetNightShare(float share) {
    Shared<Nightfall>().share = share;
}

}  // namespace marrowfen
