#include "engine/render/sun.h"

#include "engine/content/fields.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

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
    return light;
}

}  // namespace marrowfen
