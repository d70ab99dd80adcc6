/*
 * Runs the current runtime in real time: a pass delivers the window's events, advances the runtime
 * by the time since the last pass began, draws, presents and sleeps off what is left of the frame.
 * A pause leads into an inner wait with the sound off, which ends when the runtime resumes or a
 * quit is asked for. A quit comes from a signal's flag or from the runtime.
 */
#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/http/http_client.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace marrowfen {
namespace {

using Clock = std::chrono::steady_clock;
using Span = std::chrono::duration<float>;

// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1F;
// How often a paused game looks for events and signals.
constexpr float kPausedWait = 0.1F;
constexpr float kQuitFlushSeconds = 0.5F;

// A signal handler can reach nothing but a static.
volatile std::sig_atomic_t quitSignalled = 0;

bool ShouldQuit() {
    return quitSignalled != 0 || Runtime::Current().IsQuitRequested();
}

void SetSoundPaused(bool paused) {
    if (AudioDevice* device = Shared<AudioMixer>().Device()) {
        device->SetPaused(paused);
    }
}

void SleepWhilePaused(Window& window) {
    SetSoundPaused(true);
    while (Runtime::Current().IsPaused() && !ShouldQuit()) {
        // SDL's own wait spins when no window is showing.
        if (Shared<HttpClient>().Flush(kPausedWait)) {
            std::this_thread::sleep_for(Span(kPausedWait));
        }
        // The window's events are what ends a pause, so they must be delivered here too.
        window.DeliverEvents();
    }
    SetSoundPaused(false);
}

}  // namespace

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { quitSignalled = 1; });
    }
}

void RunMainLoop(Window& window) {
    Runtime& runtime = Runtime::Current();
    window.Show();
    Clock::time_point frameStart = Clock::now();
    while (!ShouldQuit()) {
        window.DeliverEvents();
        if (runtime.IsPaused()) {
            SleepWhilePaused(window);
            // Starts the clock afresh, so that the pause does not count as frame time.
            frameStart = Clock::now();
            continue;
        }
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        // A stall of 2 s advances the game by 0.1 s.
        runtime.Frame(std::min(Span(frameStart - previousStart).count(), kLongestFrame));
        Guarded("drawing", [] { Shared<Renderer>().DrawToWindow(); });
        window.Present();
        // A target of 0 counts as 1, which keeps the division finite; 50 gives 20 ms.
        const Span frameLength(1.0F / static_cast<float>(std::max(runtime.TargetFrameRate(), 1)));
        // A frame that overran gives a negative span, for which sleep_for returns at once.
        std::this_thread::sleep_for(frameLength - (Clock::now() - frameStart));
    }
    if (!runtime.Refusal().empty()) {
        Fail("{}", runtime.Refusal());
    }
    QuitAndFlush();
}

void QuitAndFlush() {
    Runtime::Current().Quit();
    Shared<HttpClient>().Flush(kQuitFlushSeconds);
}

}  // namespace marrowfen
