/*
 * Plays sounds through OpenAL, either on the default sound card or on a loopback device whose
 * output is fetched with `Capture`. Both ways of opening meet in `Open`, which gives null when
 * there is no device or context. `Start` turns a clip into a voice, which is an OpenAL source, and
 * `Adjust` and `Stop` then work on that voice. The samples of each clip are read on first use and
 * kept by path until the device is destroyed.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wave.h"
#include "engine/base/failure.h"
#include "engine/content/resources.h"

namespace marrowfen {
namespace {

using AlsaMessageHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own complaints on the terminal, whatever OpenAL's log level. It stays loaded, so
// that OpenAL finds it with the handler already set.
void QuietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) {
        return;
    }
    using SetHandler = int (*)(AlsaMessageHandler);
    if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaMessage);
    }
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    // Having no sound card is no error here, so keep the libraries from calling it one.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Has to come before the device is opened, as ALSA may complain during that very call.
    QuietenAlsa();
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of name and value, ended by 0. `Capture` relies on this format: two floats to a frame.
    const std::array<int, 7> attributes = {ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           kLoopbackRate,
                                           0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const int* attributes) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The al calls name no device; they go to the current context, so it has to be set before the
    // first of them.
    alcMakeContextCurrent(context);
    // The mixer works out distances itself.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // Buffers need the context, so they go first. The context is then released before it is
    // destroyed, and the device is closed last.
    for (const auto& [path, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, bool loop, float fromSeconds) {
    const unsigned buffer = BufferOf(clip);
    Voice voice = 0;
    if (buffer != 0) {
        alGenSources(1, &voice);
    }
    // Stays 0 when the clip has no buffer or OpenAL has no source to give, and the caller then
    // gets 0 for a voice.
    if (voice != 0) {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        // Silent until the first `Adjust`, so nothing is heard at a wrong volume or place.
        alSourcef(voice, AL_GAIN, 0);
        alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
        alSourcePlay(voice);
    }
    return voice;
}

void AudioDevice::Adjust(Voice voice, float gain, float pan) {
    alSourcef(voice, AL_GAIN, gain);
    // Puts the voice on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
    // (0.6, 0, -0.8). The pan must lie from -1 to 1, or the root has no value. OpenAL places only
    // mono sounds this way.
    alSource3f(voice, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void AudioDevice::Stop(Voice voice) {
    alDeleteSources(1, &voice);
}

void AudioDevice::SetPaused(bool paused) {
    if (paused) {
        // Stops the whole device, so every voice keeps its place and goes on from there.
        alcDevicePauseSOFT(_device);
    } else {
        alcDeviceResumeSOFT(_device);
    }
}

std::vector<float> AudioDevice::Capture(float seconds) {
    const auto frames = static_cast<int>(std::lround(seconds * kLoopbackRate));
    // Left and right alternate, so half a second at a rate of 48000 would be 24000 frames and
    // 48000 samples.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

// A clip that cannot be read is reported once and then stays silent.
unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    // The entry is made with 0 before the file is read. If reading fails, the 0 remains and later
    // calls do not try again.
    const auto [entry, isNew] = _buffers.try_emplace(clip.Path(), 0);
    unsigned& buffer = entry->second;
    if (isNew) {
        Guarded("reading a sound", [&] {
            const Wave wave = Wave::Read(Resources::FileOf(clip.Path() + ".wav"));
            alGenBuffers(1, &buffer);
            // OpenAL copies the samples, so the wave may go out of scope afterwards. The size is
            // in bytes, not samples.
            alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         wave.samples.data(),
                         static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.rate);
        });
    }
    return buffer;
}

}  // namespace marrowfen
