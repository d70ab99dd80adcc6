/*
 * Plays the game by random input, drawing one kind of action at a time by weight and sending it
 * mostly through the driver. Nothing is remembered between actions: the controls, targets and
 * tutorial finger are read from the screen anew whenever they are needed. The way out of a screen
 * uses the same taps, but prefers the tutorial's finger and the Close button, and repeats until
 * the campus is bare. The random choices come from the caller's generator, so the order of the
 * draws is part of what makes a run repeatable.
 */
#include "endurance/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/tutorial_link.h"
#include "drive/observe.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "services/sdk/advert_card.h"

namespace marrowfen {
namespace {

// With 0.4 seconds after each try, 600 tries come to at least 240 seconds of play.
constexpr int kTriesToLeave = 600;
constexpr double kSecondsPerTry = 0.4;
constexpr double kDay = 24 * 3600;

std::vector<Observe::UiNode> Controls() {
    std::vector<Observe::UiNode> nodes = Observe::Ui();
    std::erase_if(nodes, [](const Observe::UiNode& node) { return !node.control; });
    return nodes;
}

// Loading is asked first, and the rest is skipped until it is done. The shield test at the middle
// of the screen catches a cover that is neither a pop-up nor the drawer.
bool IsOnBareCampus() {
    return Observe::IsLoaded() && Observe::PopupNames().empty() && !Observe::IsDrawerOpen() &&
           !Tutorial().IsRunning() && !Shared<Scenes>().FindComponent<AdvertCard>() &&
           !Shared<Input>().IsShielded(Runtime::Current().ScreenSize() / 2.0F) &&
           Observe::FindControl("Btn_Setting");
}

// Text for the failure message. Controls are marked, to show what could have been tapped, and the
// roles are emptied to keep the message short.
std::string DescribeScreen() {
    Json::Array widgets;
    for (const Observe::UiNode& node : Observe::Ui()) {
        widgets.emplace_back(
            fmt::format("{}{} {}", node.control ? "control " : "", node.path, node.text));
    }
    return Observe::State().Set("roles", {}).Set("ui", widgets).DumpIndented();
}

}  // namespace

void RandomPlayer::Act() {
    struct Habit {
        int perThousand;
        void (RandomPlayer::*act)();
    };
    // The weights add up to 1000, so any draw from 0 to 999 finds a habit. A draw of 480 becomes
    // 60, then 10, then -20, and so taps two controls at once. When one weight changes, another
    // must make up for it, or some draws would do nothing.
    constexpr auto kHabits = std::to_array<Habit>({{420, &RandomPlayer::TapControl},
                                                   {50, &RandomPlayer::TapControlRepeatedly},
                                                   {30, &RandomPlayer::TapTwoControlsAtOnce},
                                                   {150, &RandomPlayer::TapTarget},
                                                   {50, &RandomPlayer::TapAnywhere},
                                                   {90, &RandomPlayer::Drag},
                                                   {30, &RandomPlayer::Pinch},
                                                   {130, &RandomPlayer::Hesitate},
                                                   {5, &RandomPlayer::Watch},
                                                   {15, &RandomPlayer::LeaveAndReturn},
                                                   {10, &RandomPlayer::JumpClock},
                                                   {15, &RandomPlayer::ChangeAdvertEnding},
                                                   {5, &RandomPlayer::ResizeWindow}});
    int draw = _random.Range(0, 1000);
    for (const Habit& habit : kHabits) {
        draw -= habit.perThousand;
        if (draw < 0) {
            (this->*habit.act)();
            return;
        }
    }
}

void RandomPlayer::TapControl() {
    // FollowTutorial does the tap itself when it returns true, so the tap below is for the other
    // cases and one call never taps twice.
    if (_random.Range(0, 3) != 0 || !FollowTutorial()) {
        _driver.Tap(AnyControl());
    }
}

void RandomPlayer::TapControlRepeatedly() {
    // The point is chosen once. If the first tap opens or closes something, the later ones land on
    // whatever is there by then.
    const Vec2 at = AnyControl();
    for (int taps = _random.Range(2, 6); taps > 0; --taps) {
        _driver.Tap(at);
    }
}

void RandomPlayer::TapTwoControlsAtOnce() {
    // These points go straight to Input, past the driver, and need their y turned over first. Both
    // are chosen before the first press, and they may be the same control.
    const std::array points{FlippedY(AnyControl()), FlippedY(AnyControl())};
    // Both fingers go down before either is lifted. With no frames in between, press and release
    // reach the game in the same frame.
    for (const auto event : {&Input::Press, &Input::Release}) {
        (Shared<Input>().*event)(0, points[0]);
        (Shared<Input>().*event)(1, points[1]);
        _driver.RunFrames(_random.Range(0, 3));
    }
}

// First a kind, so that the few vehicles and events are not lost among the rooms.
void RandomPlayer::TapTarget() {
    std::vector<Observe::Target> targets = Observe::Targets();
    std::erase_if(targets, [](const Observe::Target& target) { return !target.reachable; });
    if (targets.empty()) {
        TapControl();
        return;
    }
    // Kept in the order of first sight, so that the same seed picks the same kind. With 30 rooms
    // and one vehicle, the vehicle's kind is one choice in two instead of one in 31.
    std::vector<std::string> kinds;
    for (const Observe::Target& target : targets) {
        if (std::ranges::count(kinds, target.kind) == 0) {
            kinds.push_back(target.kind);
        }
    }
    const std::string kind = _random.Pick(kinds);
    std::erase_if(targets, [&kind](const Observe::Target& target) { return target.kind != kind; });
    _driver.Tap(_random.Pick(targets).at);
}

void RandomPlayer::TapAnywhere() {
    _driver.Tap(AnyPoint());
}

// The drag's length is a random point less the middle of the screen. On a screen of 540 by 960
// that is up to 270 sideways and 480 up or down, in either direction.
void RandomPlayer::Drag() {
    const Vec2 from = _random.Range(0, 4) == 0 ? AnyControl() : AnyPoint();
    // Some drags end outside the window.
    _driver.Drag(from, from + AnyPoint() - Runtime::Current().ScreenSize() / 2.0F);
}

void RandomPlayer::Pinch() {
    // The factor lies between 1/4 and 4. Drawing the exponent makes zooming by 2 as likely as
    // zooming by 1/2.
    _driver.Zoom(std::exp2(_random.Range(-2.0F, 2.0F)));
}

void RandomPlayer::Hesitate() {
    _driver.Run(_random.Range(0.0F, 1.0F));
}

void RandomPlayer::Watch() {
    _driver.Run(_random.Range(5.0F, 40.0F));
}

void RandomPlayer::LeaveAndReturn() {
    _driver.Pause();
    if (_random.Range(0, 2) == 0) {
        // The clock moves while the game is paused, so the game meets the new time on its return.
        JumpClock();
    }
    _driver.Resume();
}

void RandomPlayer::JumpClock() {
    constexpr std::array kSpans{10.0, 600.0, 7200.0, 2 * kDay, 40 * kDay, 800 * kDay};
    const double span = _random.Pick(kSpans);
    // The factor can be negative, so time may also run backwards by up to half the span: 40 days
    // become anything from 20 days back to 40 days ahead.
    _driver.Away(span * _random.Range(-0.5F, 1.0F));
}

void RandomPlayer::ChangeAdvertEnding() {
    // Reward stands here twice to be picked more often. The choice stays in force until another
    // one replaces it.
    constexpr std::array kEndings{AdvertEnding::Manual, AdvertEnding::Reward, AdvertEnding::Reward,
                                  AdvertEnding::Skip,   AdvertEnding::Error,  AdvertEnding::None};
    HouseSdk::Ending() = _random.Pick(kEndings);
}

void RandomPlayer::ResizeWindow() {
    const std::array sizes{Vec2(540, 960), Vec2(540, 960), Vec2(360, 640), Vec2(450, 1000),
                           Vec2(768, 1024)};
    Runtime::Current().SetScreenSize(_random.Pick(sizes));
    // One frame runs at the new size before the next action looks for something to tap.
    _driver.RunFrames(1);
}

void RandomPlayer::FindWayOut() {
    // The screen is checked before each try, so nothing is tapped on a campus that is already
    // bare.
    for (int tries = 0; !IsOnBareCampus(); ++tries) {
        if (tries == kTriesToLeave) {
            Fail("there is no way out of this screen: {}", DescribeScreen());
        }
        TryToLeave();
        _driver.Run(kSecondsPerTry);
    }
}

void RandomPlayer::TryToLeave() {
    if (FollowTutorial()) {
        return;
    }
    const std::optional<Observe::UiNode> close = Observe::FindControl("Close");
    // Now and then Close is passed over, so that a screen where it has no effect can still be left
    // by another tap.
    if (close && _random.Range(0, 4) != 0) {
        _driver.Tap(close->at);
    } else {
        _driver.Tap(_random.Range(0, 4) == 0 ? AnyPoint() : AnyControl());
    }
}

bool RandomPlayer::FollowTutorial() {
    const Json finger = Tutorial().IsRunning() ? Observe::State()["finger"] : Json();
    // A tutorial can run without pointing at anything. The caller then has to choose a tap of its
    // own.
    if (finger.IsNull()) {
        return false;
    }
    _driver.Tap({finger[0].AsFloat(), finger[1].AsFloat()});
    return true;
}

Vec2 RandomPlayer::AnyPoint() {
    const Vec2 screen = Runtime::Current().ScreenSize();
    // Braces fix the order of the draws, x before y. As arguments of a plain function call they
    // could be drawn in either order, and a seed would not repeat everywhere.
    return {_random.Range(0.0F, screen.x), _random.Range(0.0F, screen.y)};
}

Vec2 RandomPlayer::AnyControl() {
    const std::vector<Observe::UiNode> controls = Controls();
    return controls.empty() ? AnyPoint() : _random.Pick(controls).at;
}

}  // namespace marrowfen
