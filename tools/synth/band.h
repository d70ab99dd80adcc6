// Plays notes on the instruments of a sound font.
#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

#include "synth/score.h"
#include "synth/track.h"

namespace marrowfen {

class Band {
public:
    explicit Band(const std::string& soundFont);

    Track Play(const std::vector<Note>& notes, size_t frames);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth;
    int _font = FLUID_FAILED;
};

}  // namespace marrowfen
