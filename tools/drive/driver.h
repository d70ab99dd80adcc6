// Plays the real game with no window, in fixed frames as fast as they compute. A Driver owns one
// run of the game; destroying it without Quit is what a kill looks like.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/frame_stats.h"
#include "engine/render/picture.h"
#include "engine/scene/runtime.h"
#include "services/sdk/house_sdk.h"

namespace marrowfen {

struct DriverOptions {
    // Its wall clock is replaced by the driver's own.
    RuntimeOptions runtime;
    // The wall clock at the start, in Unix seconds.
    double now = 0;
    // Stored, unchecked, before the game starts.
    std::optional<std::string> save;
    std::optional<int> map;
    AdvertEnding adverts = AdvertEnding::Reward;
    // An event that nobody answers holds its students, and its dialog the screen, for good.
    bool hasSpecialEvents = true;
};

// Positions are window pixels from the top left.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // Stops short of the first frame. Fails when the profile cannot be used.
    explicit Driver(const DriverOptions& options);

    // While the game is paused only the wall clock moves, and fingers do nothing.
    void RunFrames(int64_t frames);
    void Run(double seconds);
    // False when `done` still does not hold after that long.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // Moves the wall clock, either way, with no frames.
    void Away(double seconds) { _clockOffset += seconds; }
    // In Unix seconds.
    double Now() const;

    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to);
    // A pinch; above 1 zooms in.
    void Zoom(float factor);
    void Pause() { _runtime.SetPaused(true); }
    void Resume() { _runtime.SetPaused(false); }
    void Quit();

    // GL starts on first use.
    FrameStats Draw(Picture& picture) const;
    int FailureCount() const { return _runtime.FailureCount(); }

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    RuntimeOptions WithOwnClock(RuntimeOptions options) const;
    void Touch(const std::vector<Stroke>& strokes, int frames);

    double _clockOffset;
    int64_t _frames = 0;
    Runtime _runtime;
};

// Between the driver's positions and the engine's, whose y is up; it works both ways.
Vec2 FlippedY(Vec2 position);

}  // namespace marrowfen
