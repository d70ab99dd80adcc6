/*
 * Maps a tween's linear share of time to its share of the change, one formula for each curve.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/geometry.h"

namespace marrowfen {

float Eased(Ease ease, float share) {
    constexpr float kOvershoot = 1.70158F;
    if (share <= 0 || share >= 1) {
        return Clamp01(share);
    }
    const float rest = 1 - share;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return 1 - std::cos(share * kPi / 2);
        case Ease::OutSine: return std::sin(share * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(share * kPi)) / 2;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        // At share 0.5 the bracket is 1.35079 - 1.70158 = -0.35079, so the result is about 1.088,
        // already past the end.
        case Ease::OutBack: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    }
    return share;
}

}  // namespace marrowfen
