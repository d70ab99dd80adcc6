// Decides how loud each playing source is and tells the device, if there is one. Reached as
// Shared<AudioMixer>().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

class AudioMixer : public System {
public:
    AudioMixer() : System(Phase::Sound) {}

    // Once, at the start. Without a device the game plays on in silence.
    void SetDevice(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }
    AudioDevice* Device() const { return _device.get(); }

    // Each group has a parameter, its name followed by "Volume": 0 leaves the group as it is, and
    // -80 and below silence it. Fails on a name of another form.
    void SetParameter(std::string_view name, float decibels);
    float GroupDecibels(const std::string& group) const;
    // Over everything, 0 to 1.
    void SetVolume(float volume) { _volume = volume; }
    float Volume() const { return _volume; }

private:
    friend class AudioListener;
    friend class AudioSource;

    void Step() override;
    void Sound(AudioSource& source, float crowdFactor);
    void Silence(AudioSource& source);
    Vec3 OffsetFromListener(const AudioSource& source) const;
    float Loudness(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> _device;
    ComponentList<AudioSource> _sources;
    Ref<Node> _listener;
    std::map<std::string, float> _decibels;
    float _volume = 1;
};

}  // namespace marrowfen
