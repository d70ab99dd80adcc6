/*
 * Play only notes the clip, the loop flag and the time; the mixer's next Step gives the source a
 * device voice if it can be heard.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("group", &AudioSource::group);
}
MARROWFEN_COMPONENT(AudioSource);
MARROWFEN_COMPONENT(AudioListener);

void AudioSource::Play() {
    // Releases the old voice first, as the mixer would otherwise go on adjusting it and not start
    // the new clip.
    Stop();
    _playing = clip;
    _isLooping = loop;
    _startTime = Time::RealNow();
}

void AudioSource::Stop() {
    _playing = nullptr;
    Shared<AudioMixer>().Silence(*this);
}

bool AudioSource::IsPlaying() const {
    // The null test must come first, since a stopped source has no clip to ask for its length.
    return _playing && (_isLooping || Time::RealNow() - _startTime < _playing->Seconds());
}

void AudioSource::OnCreate() {
    Shared<AudioMixer>()._sources.Add(*this);
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioListener::OnActivate() {
    Shared<AudioMixer>()._listener = &GetNode();
}

}  // namespace marrowfen
