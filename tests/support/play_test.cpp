#include "support/play_test.h"

#include <algorithm>

namespace marrowfen {
namespace {

constexpr double kLongestLoad = 60;
constexpr double kLongestAppearance = 3;
constexpr double kSettleSeconds = 0.5;

}  // namespace

PlayTest::PlayTest() {
    options.runtime.profileDir = profile.Path();
    options.now = 1'772'452'800;
}

PlayTest::~PlayTest() {
    Kill();
}

void PlayTest::Launch() {
    Kill();
    driver = std::make_unique<Driver>(options);
    options.save.reset();
    options.map.reset();
}

void PlayTest::Start() {
    Launch();
    RunUntil(Observe::IsLoaded, kLongestLoad);
}

void PlayTest::Start(const Json& save) {
    options.save = save.Dump();
    Start();
}

void PlayTest::Restart(double secondsAway) {
    driver->Quit();
    driver->Away(secondsAway);
    Start();
}

void PlayTest::Kill() {
    if (driver) {
        options.now = driver->Now();
        EXPECT_TRUE(expectsFailures || driver->FailureCount() == 0)
            << Runtime::Current().LastFailure();
        const int reported = Logged(" failed: ");
        driver.reset();
        EXPECT_EQ(Logged(" failed: "), reported) << "while the runtime ended";
    }
}

void PlayTest::RunUntil(const std::function<bool()>& done, double atMostSeconds) {
    if (!driver->RunUntil(done, atMostSeconds)) {
        Fail("still waiting after {} s", atMostSeconds);
    }
}

void PlayTest::Press(std::string_view captionOrPath) {
    const auto isThere = [=] { return Observe::FindControl(captionOrPath).has_value(); };
    if (!driver->RunUntil(isThere, kLongestAppearance)) {
        Fail("no control \"{}\" can be reached", captionOrPath);
    }
    driver->Tap(Observe::FindControl(captionOrPath)->at);
    Run(kSettleSeconds);
}

void PlayTest::TapInWorld(std::string_view path) {
    if (!Staging::TapInWorld(*driver, path)) {
        Fail("no target \"{}\" can be reached", path);
    }
    Run(kSettleSeconds);
}

bool PlayTest::Sees(std::string_view text) {
    return std::ranges::any_of(Observe::Ui(), [text](const Observe::UiNode& node) {
        return node.text.find(text) != std::string::npos;
    });
}

bool PlayTest::IsShowing(std::string_view popupName) {
    return std::ranges::count(Observe::PopupNames(), popupName) > 0;
}

}  // namespace marrowfen
