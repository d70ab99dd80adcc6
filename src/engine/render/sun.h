// The light of a scene. Where no Sun is active, the standard daylight shines.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace marrowfen {

struct Daylight {
    // The standard light, from above the left shoulder of someone who looks that way.
    static Daylight OverShoulder(Quat viewRotation);

    // The way the light travels: from the upper left of a camera that looks towards -x, +z.
    Vec3 direction{0.30F, -0.80F, 0.52F};
    Color sun{0.39F, 0.335F, 0.19F};
    // The light in the shade, on what faces up and on what faces down.
    Color sky{0.72F, 0.745F, 0.85F};
    Color bounce{0.86F, 0.79F, 0.82F};
    // Shown where there is nothing else.
    Color background{0.66F, 0.84F, 0.95F};
};

class Sun : public Component {
public:
    static void Describe(Fields<Sun>& fields);
    static Daylight Current();
    // Darkens the background, from the day's at 0 to the night sky at 1.
    static void SetNightShare(float share);

private:
    void OnCreate() override;

    Vec3 _direction = Daylight().direction;
    Color _sun = Daylight().sun;
    Color _sky = Daylight().sky;
    Color _bounce = Daylight().bounce;
    Color _background = Daylight().background;
};

}  // namespace marrowfen
