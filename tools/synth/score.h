// What the baker makes of a piece of music or a sound: all that is needed to render it.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

template <class T>
class Fields;

// One key of a General MIDI instrument. Times are seconds.
struct Note {
    static constexpr int kDrums = -1;
    static void Describe(Fields<Note>& fields);

    int program = 0;
    int key = 0;
    int velocity = 0;
    // -1 is left, 1 right.
    float pan = 0;
    float start = 0;
    float seconds = 0;
};

// A plain tone, or noise.
struct SoundLayer {
    // A reed is a buzzing tone; noise is filtered to a band round its pitch.
    enum class Shape { sine, reed, noise };
    static void Describe(Fields<SoundLayer>& fields);

    Shape wave = Shape::sine;
    float start = 0;
    float seconds = 0;
    // In hertz, at its start and its end.
    Vec2 pitch{440};
    // How narrow the noise's band is.
    float q = 1;
    float gain = 1;
    // It swells for `attack` seconds and then dies away, unless it is steady.
    float attack = 0.002F;
    bool steady = false;
    // How many times a second its loudness throbs.
    float pulse = 0;
};

struct Score {
    static void Describe(Fields<Score>& fields);

    float seconds = 0;
    // What rings on past the end is heard at the start, so the loop has no seam.
    bool loop = false;
    bool stereo = false;
    // The loudest sample, of 1.
    float peak = 0.5F;
    std::vector<Note> notes;
    std::vector<SoundLayer> layers;
};

}  // namespace marrowfen
