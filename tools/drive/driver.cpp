/*
 * Steps the game by hand and plays the part of its clock and its fingers. Run and RunUntil come
 * down to RunFrames, and Tap, Drag and Zoom to Touch, which runs frames of its own between the
 * events it sends. The wall clock is an offset plus the frames counted so far, so it does not
 * depend on the machine's speed. The stored save, the map and the configs must be in place before
 * StartGame.
 */
#include "drive/driver.h"

#include <cmath>

#include "app/wiring.h"
#include "core/global.h"
#include "data/save/save_file.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/platform/main_loop.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"

namespace marrowfen {
namespace {

constexpr int kTapFrames = 2;
// At 60 frames a second this is 0.3 seconds.
constexpr int kGestureFrames = 18;
// How far from the middle a pinching finger gets, as a share of the screen's shorter side.
constexpr float kPinchReach = 0.2F;

}  // namespace

// The offset and the frame count are declared ahead of the runtime and so are ready before it, as
// the clock it is given reads both.
Driver::Driver(const DriverOptions& options)
    : _clockOffset(options.now), _runtime(WithOwnClock(options.runtime)) {
    auto& store = Shared<SaveStore>();
    if (options.save && !store.Write(SaveFile::kKey, *options.save)) {
        Fail("the save cannot be imported");
    }
    if (options.map) {
        Shared<Preferences>().SetInt(Global::kCurMapKey, *options.map);
    }
    HouseSdk::Ending() = options.adverts;
    if (!options.hasSpecialEvents) {
        Resources::Provide("Config/goodSpecialConfig", Json::Array());
        Resources::Provide("Config/badSpecialConfig", Json::Array());
    }
    StartGame();
}

RuntimeOptions Driver::WithOwnClock(RuntimeOptions options) const {
    // The clock holds on to this driver, so the driver must stay at the address where it was
    // built. The runtime wants milliseconds, Now gives seconds.
    options.wallClock = [this] { return std::llround(Now() * 1000); };
    return options;
}

double Driver::Now() const {
    // An offset of 1000 and 90 frames give 1001.5.
    return _clockOffset + static_cast<double>(_frames) / kFramesPerSecond;
}

void Driver::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) {
        // Counted before the frame runs, so the game sees the time at that frame's end.
        ++_frames;
        if (!_runtime.IsPaused() && !_runtime.IsQuitRequested()) {
            _runtime.Frame(1.0F / kFramesPerSecond);
        }
    }
}

void Driver::Run(double seconds) {
    RunFrames(std::llround(seconds * kFramesPerSecond));
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // One second allows up to 60 frames and 61 tests, the last of them after the last frame.
    for (int64_t left = std::llround(seconds * kFramesPerSecond); !done(); --left) {
        if (left <= 0) {
            return false;
        }
        RunFrames(1);
    }
    return true;
}

void Driver::Tap(Vec2 at) {
    Touch({{at, at}}, kTapFrames);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Touch({{from, to}}, kGestureFrames);
}

void Driver::Zoom(float factor) {
    const Vec2 screen = _runtime.ScreenSize();
    const Vec2 middle = screen / 2.0F;
    // The wider end of the pinch stays at the full reach. On 540x960 that is 108 pixels: factor 2
    // goes from 54 to 108, factor 0.5 from 108 to 54.
    const Vec2 start(kPinchReach * std::min(screen.x, screen.y) / std::max(factor, 1.0F), 0);
    const Vec2 end = start * factor;
    Touch({{middle - start, middle - end}, {middle + start, middle + end}}, kGestureFrames);
}

// One finger for each stroke.
void Driver::Touch(const std::vector<Stroke>& strokes, int frames) {
    if (_runtime.IsPaused()) {
        return;
    }
    // A finger's number is its stroke's place in the list, so press, moves and release agree on
    // it.
    const auto everyFinger = [&strokes](void (Input::*event)(int, Vec2), float share) {
        int finger = 0;
        for (const Stroke& stroke : strokes) {
            (Shared<Input>().*event)(finger++, FlippedY(Lerp(stroke.from, stroke.to, share)));
        }
    };
    everyFinger(&Input::Press, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        // The fingers slow to a stop, so that what they drag ends where it was put.
        const float left = 1 - static_cast<float>(frame) / static_cast<float>(frames);
        // Halfway through the frames, left is 0.5 and the finger has gone 0.875 of its way.
        everyFinger(&Input::Move, 1 - left * left * left);
        RunFrames(1);
    }
    everyFinger(&Input::Release, 1);
    // Lets the game deal with the release before the caller looks at the result.
    RunFrames(kTapFrames);
}

void Driver::Quit() {
    QuitAndFlush();
}

FrameStats Driver::Draw(Picture& picture) const {
    return Shared<Renderer>().DrawToPicture(picture);
}

Vec2 FlippedY(Vec2 position) {
    return {position.x, Runtime::Current().ScreenSize().y - position.y};
}

}  // namespace marrowfen
