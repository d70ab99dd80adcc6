// The curves along which a tween can run.
#pragma once

namespace marrowfen {

enum class Ease { Linear, InSine, OutSine, InOutSine, OutQuad, OutCubic, OutBack };

// Takes 0 to exactly 0 and 1 to exactly 1; OutBack overshoots in between.
float Eased(Ease ease, float share);

}  // namespace marrowfen
