// Stereo sound being mixed, at any level, before it is made a Wave.
#pragma once

#include <cmath>
#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

inline constexpr int kTrackRate = 32'000;
using Track = std::vector<Vec2>;

inline size_t FramesIn(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kTrackRate));
}

}  // namespace marrowfen
