// The light that every scene is drawn in.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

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

namespace Sun {

Daylight Current();
// Darkens the background, from the day's at 0 to the night sky at 1.
void SetNightShare(float share);

}  // namespace Sun
}  // namespace marrowfen
