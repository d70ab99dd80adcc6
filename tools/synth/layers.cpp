/*
 * Synthesises layers of sound and adds them onto a track. For each frame MixLayers works out the
 * gliding pitch, draws a sample from the layer's own Oscillator and scales it by Loudness. All the
 * layers draw on one random source, so their order affects the noise.
 */
#include "synth/layers.h"

#include <algorithm>

#include "engine/base/random.h"

namespace marrowfen {
namespace {

constexpr int kReedHarmonics = 10;
// A steady layer's ends are rounded off, or they would click.
constexpr float kEdgeSeconds = 0.01F;

class Oscillator {
public:
    float Next(const SoundLayer& layer, float pitch, Random& random) {
        if (layer.wave == SoundLayer::Shape::noise) {
            return BandOf(random.Range(-1.0F, 1.0F), pitch, layer.q);
        }
        // The phase is accumulated, so a gliding pitch makes no jumps. Wrapping at a full turn
        // suits whole-numbered harmonics too.
        _phase = std::fmod(_phase + 2 * kPi * pitch / kTrackRate, 2 * kPi);
        const int harmonics = layer.wave == SoundLayer::Shape::reed ? kReedHarmonics : 1;
        float sample = 0;
        for (int n = 1; n <= harmonics; ++n) {
            sample += std::sin(_phase * static_cast<float>(n)) / static_cast<float>(n);
        }
        return sample;
    }

private:
    // A state-variable band-pass filter, scaled so that every band is about as loud as a tone.
    float BandOf(float sample, float pitch, float q) {
        // `q` must be above 0, and the pitch between 0 and half the track's rate.
        const float g = std::tan(kPi * pitch / kTrackRate);
        const float band = (_band + g * (sample - _low)) / (1 + g * (g + 1 / q));
        _low += 2 * g * band;
        _band = 2 * band - _band;
        return band / std::sqrt(q * g) / 2;
    }

    float _phase = 0;
    // Filter state carried from one sample to the next, which is why layers do not share an
    // oscillator.
    float _band = 0;
    float _low = 0;
};

float Loudness(const SoundLayer& layer, float time) {
    float level = 0;
    if (layer.steady) {
        level = Clamp01(std::min(time, layer.seconds - time) / kEdgeSeconds);
    } else if (time < layer.attack) {
        level = time / layer.attack;
    } else {
        // Falls from 1 to 0 after the attack; halfway, the square gives 0.25.
        const float left = (layer.seconds - time) / (layer.seconds - layer.attack);
        level = left * left;
    }
    // Swings between 1 and 0.1, starting at 1; a pulse of 0 stays at 1.
    const float throb = 0.55F + 0.45F * std::cos(2 * kPi * layer.pulse * time);
    return layer.gain * level * throb;
}

}  // namespace

void MixLayers(const std::vector<SoundLayer>& layers, Track& track) {
    Random random(1);
    for (const SoundLayer& layer : layers) {
        Oscillator oscillator;
        const size_t first = FramesIn(layer.start);
        // A layer that starts past the track's end gets no frames.
        const size_t end = std::min(first + FramesIn(layer.seconds), track.size());
        for (size_t frame = first; frame < end; ++frame) {
            const float time = static_cast<float>(frame - first) / kTrackRate;
            // Glides by equal ratios: from 200 to 800 it passes 400 halfway. Both ends must be
            // above 0.
            const float pitch =
                layer.pitch.x * std::pow(layer.pitch.y / layer.pitch.x, time / layer.seconds);
            track[frame] += oscillator.Next(layer, pitch, random) * Loudness(layer, time);
        }
    }
}

}  // namespace marrowfen
