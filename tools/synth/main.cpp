// marrowfen-synth ASSETS SOUND_FONT: renders every baked "Scores/X" to Audio/X.wav. The build runs
// it after the baker.
#include <cstdio>

#include "engine/audio/wave.h"
#include "engine/content/fields.h"
#include "engine/scene/runtime.h"
#include "synth/band.h"
#include "synth/layers.h"

namespace marrowfen {
namespace {

// Long enough for every note and its echo to die, so that none leaks into the next score.
constexpr float kRingSeconds = 4;
constexpr float kFadeOutSeconds = 0.01F;
constexpr float kLargestSample = 32'767;

// Notes are rendered with the ring time on the end, and the layers are mixed over that whole
// length. The tail is folded back or cut off only afterwards. A score without notes gets no tail,
// so folding does nothing there.
Track Mix(const Score& score, Band& band) {
    const size_t frames = FramesIn(score.seconds);
    Track track = score.notes.empty() ? Track(frames)
                                      : band.Play(score.notes, frames + FramesIn(kRingSeconds));
    MixLayers(score.layers, track);
    if (score.loop) {
        for (size_t frame = frames; frame < track.size(); ++frame) {
            // The modulo lets a tail longer than the score wrap round more than once: a loop of
            // one second has 32000 frames, so frames 32000 and 64000 are both added to frame 0.
            track[frame % frames] += track[frame];
        }
    } else {
        const size_t fade = FramesIn(kFadeOutSeconds);
        for (size_t left = 0; left < fade; ++left) {
            // Counting back from the end, the last frame is multiplied by 0 and the 320th from
            // last by 319/320. For a score shorter than the fade the index wraps round and `at`
            // throws instead of writing outside the track.
            track.at(frames - 1 - left) *= static_cast<float>(left) / static_cast<float>(fade);
        }
    }
    track.resize(frames);
    return track;
}

Wave Master(const Score& score, const Track& track) {
    std::vector<float> samples;
    for (const Vec2 frame : track) {
        if (score.stereo) {
            samples.insert(samples.end(), {frame.x, frame.y});
        } else {
            // A plain sum will do, since the level is evened out below.
            samples.push_back(frame.x + frame.y);
        }
    }
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent or empty track would make the division below 0 / 0.
    if (loudest == 0) {
        Fail("it is silent");
    }
    Wave wave{score.stereo ? 2 : 1, kTrackRate};
    for (const float sample : samples) {
        // With a loudest sample of 2 and a peak of 0.5, a sample of -2 becomes -16383. The peak
        // must not exceed 1, or the value no longer fits 16 bits.
        wave.samples.push_back(
            static_cast<int16_t>(sample / loudest * score.peak * kLargestSample));
    }
    return wave;
}

bool RenderAll(const std::string& assets, const std::string& soundFont) {
    const Runtime runtime({.assetsDir = assets});
    Band band(soundFont);
    for (const std::string& path : Resources::List("Scores")) {
        Guarded(path, [&] {
            const auto score = ReadAs<Score>(Resources::Read(path));
            // The folders after the first are kept: "Scores/A/B" becomes "Audio/A/B.wav".
            const std::string file = fmt::format("Audio{}.wav", path.substr(path.find('/')));
            Master(score, Mix(score, band)).Write(Resources::FileOf(file));
        });
    }
    return runtime.FailureCount() == 0;
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: marrowfen-synth ASSETS SOUND_FONT\n", stderr);
        return 2;
    }
    // Stays false, and so gives exit code 1, unless RenderAll gets as far as returning true.
    bool rendered = false;
    marrowfen::Guarded("marrowfen-synth",
                       [&] { rendered = marrowfen::RenderAll(argv[1], argv[2]); });
    return rendered ? 0 : 1;
}
