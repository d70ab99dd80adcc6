// Plays one clip at its node's place. Whether it is playing follows the frames and the clip's
// length, so it is the same with no sound card.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/content/resources.h"
#include "engine/scene/component.h"

namespace marrowfen {

class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // From the clip's start. `clip` and `loop` are read now, the other settings in every frame.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Asset<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    // The mixer group it plays through.
    std::string group;
    // A placed sound fades with its distance from the listener, to nothing at maxDistance; any
    // other is heard everywhere alike.
    bool isPlaced = false;
    float maxDistance = 50;

private:
    friend class AudioMixer;

    void OnCreate() override;
    void OnDeactivate() override;

    Asset<AudioClip> _playing;
    bool _isLooping = false;
    double _startTime = 0;
    AudioDevice::Voice _voice = 0;
};

// Marks the node from which placed sounds are heard.
class AudioListener : public Component {
    void OnActivate() override;
};

}  // namespace marrowfen
