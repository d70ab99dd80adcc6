// The way out to the loudspeakers, or to a test that listens. It only plays what the mixer tells
// it: nothing in the game depends on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace marrowfen {

class AudioClip;

class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44'100;
    // One clip being played; 0 is none.
    using Voice = unsigned;

    // Null when there is no sound card.
    static std::unique_ptr<AudioDevice> OpenDefault();
    // A device that plays only when Capture asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // None when the device has no voice to spare.
    Voice Start(const AudioClip& clip, bool loop, float fromSeconds);
    // `pan` goes from -1, left, to 1.
    void Adjust(Voice voice, float gain, float pan);
    void Stop(Voice voice);
    void SetPaused(bool paused);

    // Loopback only: the next stretch of sound, left and right samples in turn.
    std::vector<float> Capture(float seconds);

private:
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context)
        : _device(device), _context(context) {}
    static std::unique_ptr<AudioDevice> Open(ALCdevice_struct* device, const int* attributes);

    unsigned BufferOf(const AudioClip& clip);

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::map<std::string, unsigned> _buffers;
};

}  // namespace marrowfen
