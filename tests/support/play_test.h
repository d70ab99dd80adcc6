// The fixture of the tests that play the whole game, through the same driver as marrowfen-drive.
// It fails the test on any failure that the runtime caught.
//
//     Start(Staging::FullyBuiltSave());
//     TapInWorld("canteen_0/canteen_hall_0");
//     Press("升级");
//     Restart();
//
// Observe:: tells what a player sees; the game's managers can also be asked directly. A step that
// cannot be taken throws, which ends the test with its reason.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "drive/observe.h"
#include "drive/staging.h"
#include "support/runtime_test.h"

namespace marrowfen {

class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    // Starts the game from `options`, killing one that runs, and stops short of its first frame.
    void Launch();
    // The same, then plays until loading is done: on the profile as it is, or on this save.
    void Start();
    void Start(const Json& save);
    // Quits in good order and starts again that much later.
    void Restart(double secondsAway = 0);
    // Ends the game with no quit.
    void Kill();

    void Run(double seconds) { driver->Run(seconds); }
    void RunUntil(const std::function<bool()>& done, double atMostSeconds);
    // Waits a little for the control (Observe::FindControl), taps it, and lets pop-ups settle.
    void Press(std::string_view captionOrPath);
    // The same for a thing in the world, by the end of its path.
    void TapInWorld(std::string_view path);

    // Whether a visible text holds this one.
    static bool Sees(std::string_view text);
    static bool IsShowing(std::string_view popupName);
    // How many log lines so far hold the text.
    int Logged(std::string_view text) const { return _log.Count(text); }

    TempDir profile;
    // Failures that the test has looked at itself.
    bool expectsFailures = false;
    // The wall clock begins at 2026-03-02 12:00 UTC, and goes on from one start to the next.
    DriverOptions options;
    std::unique_ptr<Driver> driver;

private:
    LogRecord _log;
};

}  // namespace marrowfen
