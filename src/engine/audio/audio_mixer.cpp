/*
 * Once per Step, the mixer adds up how loud the placed sources are, derives one factor that keeps
 * that sum within a limit, and then starts, adjusts or stops a device voice for each active
 * source. Loudness is worked out afresh from the source, its group and its distance to the
 * listener, so changed settings take effect in the next Step. With no device, Step returns at
 * once.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"

namespace marrowfen {
namespace {

constexpr std::string_view kVolumeSuffix = "Volume";
constexpr float kSilentDecibels = -80;
// Placed sounds together are never louder than this many at full volume.
constexpr float kCrowdLimit = 1.5F;
constexpr float kWidestPan = 0.7F;

}  // namespace

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    if (!name.ends_with(kVolumeSuffix)) {
        Fail("the mixer has no parameter \"{}\"", name);
    }
    // "MusicVolume" is stored under "Music", the very text a source carries in `group`.
    _decibels[std::string(name.substr(0, name.size() - kVolumeSuffix.size()))] = decibels;
}

float AudioMixer::GroupDecibels(const std::string& group) const {
    const auto entry = _decibels.find(group);
    return entry == _decibels.end() ? 0 : entry->second;
}

void AudioMixer::Step() {
    if (!_device) {
        return;
    }
    float crowd = 0;
    _sources.ForEachActive(
        [&](const AudioSource& source) { crowd += source.isPlaced ? Loudness(source) : 0; });
    // A crowd of 3 gives 0.5; one of 1 gives 1.5 / 1.5 = 1, so quiet scenes are not raised and
    // zero is not divided by.
    const float crowdFactor = kCrowdLimit / std::max(crowd, kCrowdLimit);
    _sources.ForEachActive([&](AudioSource& source) { Sound(source, crowdFactor); });
}

// Only what can be heard holds one of the device's voices.
void AudioMixer::Sound(AudioSource& source, float crowdFactor) {
    const float gain = Loudness(source) * (source.isPlaced ? crowdFactor : 1) * _volume;
    if (gain <= 0) {
        Silence(source);
        return;
    }
    // A source heard again joins the clip where it would be by now: 7 seconds into a looping
    // 3-second clip, it starts at second 1.
    if (source._voice == 0) {
        const double played =
            std::fmod(Time::RealNow() - source._startTime, source._playing->Seconds());
        source._voice =
            _device->Start(*source._playing, source._isLooping, static_cast<float>(played));
    }
    const float side = source.isPlaced ? OffsetFromListener(source).x / source.maxDistance : 0;
    if (source._voice != 0) {
        _device->Adjust(source._voice, gain, glm::clamp(side, -kWidestPan, kWidestPan));
    }
}

void AudioMixer::Silence(AudioSource& source) {
    if (source._voice != 0) {
        // Clearing the voice lets a later Sound start a new one.
        _device->Stop(std::exchange(source._voice, 0));
    }
}

Vec3 AudioMixer::OffsetFromListener(const AudioSource& source) const {
    const Vec3 position = source.GetNode().Position();
    return _listener ? _listener->ToLocal(position) : position;
}

float AudioMixer::Loudness(const AudioSource& source) const {
    const float decibels = source.IsPlaying() ? GroupDecibels(source.group) : kSilentDecibels;
    if (decibels <= kSilentDecibels) {
        return 0;
    }
    const float nearness =
        source.isPlaced ? Clamp01(1 - glm::length(OffsetFromListener(source)) / source.maxDistance)
                        : 1;
    // At half of maxDistance the squared nearness leaves a quarter, and a group at -20 decibels
    // multiplies that by 0.1.
    return source.volume * nearness * nearness * std::pow(10.0F, decibels / 20);
}

}  // namespace marrowfen
