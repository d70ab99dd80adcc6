// The current runtime's clocks. All are handed in by whoever drives the frames.
#pragma once

#include <cstdint>

namespace marrowfen::Time {

// This frame's length and the time since the start, in seconds, following the time scale.
float Delta();
double Now();
// The same without the time scale.
float RealDelta();
double RealNow();
int64_t Frame();
void SetScale(float scale);
// The device's clock in Unix milliseconds. The player can set it, so it may jump either way.
int64_t WallClockMs();

}  // namespace marrowfen::Time
