/*
 * Renders notes to stereo samples with FluidSynth. Play gives each pairing of program and pan its
 * own channel, splits each note into a stroke down and a stroke up, and then alternates between
 * rendering up to a stroke and applying it. The synth is shared by successive calls, so each ends
 * by silencing it.
 */
#include "synth/band.h"

#include <algorithm>
#include <map>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

// Play hands these out from 0, one for each pairing of program and pan, since panning applies to a
// whole channel.
constexpr int kChannels = 64;
constexpr int kDrumBank = 128;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverb = 45;

// A key going down, or with no velocity coming up.
struct Stroke {
    size_t frame;
    int velocity;
    int channel;
    int key;
};

}  // namespace

Band::Band(const std::string& soundFont)
    : _settings(new_fluid_settings(), delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
    // The synth reads its settings when it is created, so they come first. They must also outlive
    // it, which the order of the members ensures.
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", kTrackRate);
    fluid_settings_setnum(_settings.get(), "synth.gain", 1);
    fluid_settings_setint(_settings.get(), "synth.midi-channels", kChannels);
    // The font is compressed: unpack only the instruments that are played.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
    if (_font == FLUID_FAILED) {
        Fail("cannot load the sound font {}", soundFont);
    }
}

Track Band::Play(const std::vector<Note>& notes, size_t frames) {
    fluid_synth_t* synth = _synth.get();
    std::map<std::pair<int, float>, int> channels;
    std::vector<Stroke> strokes;
    for (const Note& note : notes) {
        // The size is taken before the insertion, so it is the next free channel number.
        const auto [entry, isNew] =
            channels.try_emplace({note.program, note.pan}, static_cast<int>(channels.size()));
        const int channel = entry->second;
        if (isNew) {
            const bool isDrums = note.program == Note::kDrums;
            fluid_synth_program_select(synth, channel, _font, isDrums ? kDrumBank : 0,
                                       isDrums ? 0 : note.program);
            // Pan runs from -1 to 1 and lands on 1, 64 at the centre, and 127.
            fluid_synth_cc(synth, channel, kPanControl, static_cast<int>(64 + 63 * note.pan));
            fluid_synth_cc(synth, channel, kReverbControl, kReverb);
        }
        strokes.push_back({FramesIn(note.start), note.velocity, channel, note.key});
        strokes.push_back({FramesIn(note.start + note.seconds), 0, channel, note.key});
    }
    // A key that is struck again comes up first.
    std::ranges::stable_sort(
        strokes, {}, [](const Stroke& stroke) { return std::pair(stroke.frame, stroke.velocity); });

    Track track(frames);
    size_t done = 0;
    const auto playUntil = [&](size_t frame) {
        // Strokes on one frame render nothing between them, and those past the end are held to the
        // track's length.
        if (const size_t end = std::min(frame, frames); end > done) {
            float* out = &track[done].x;
            // Left and right are interleaved in one buffer: both start at `out`, at offsets 0 and
            // 1, and step by 2.
            fluid_synth_write_float(synth, static_cast<int>(end - done), out, 0, 2, out, 1, 2);
            done = end;
        }
    };
    for (const Stroke& stroke : strokes) {
        playUntil(stroke.frame);
        // A velocity of 0 releases the key.
        fluid_synth_noteon(synth, stroke.channel, stroke.key, stroke.velocity);
    }
    // Lets the last notes ring on to the end of the track.
    playUntil(frames);
    fluid_synth_all_sounds_off(synth, -1);
    return track;
}

}  // namespace marrowfen
