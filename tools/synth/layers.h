#pragma once

#include "synth/score.h"
#include "synth/track.h"

namespace marrowfen {

// Adds the tones and noises to the track, as far as it reaches.
void MixLayers(const std::vector<SoundLayer>& layers, Track& track);

}  // namespace marrowfen
