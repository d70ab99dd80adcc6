// A player with no plan and no patience: mostly it taps what can be tapped, without waiting for
// anything to finish. It keeps no state, so make one for each use.
#pragma once

#include "drive/driver.h"
#include "engine/base/random.h"

namespace marrowfen {

class RandomPlayer {
public:
    RandomPlayer(Driver& driver, Random& random) : _driver(driver), _random(random) {}

    void Act();
    // Taps its way back to the bare campus, through any tutorial. Fails, saying what is on the
    // screen, when minutes of trying do not get it there.
    void FindWayOut();

private:
    void TapControl();
    void TapControlRepeatedly();
    void TapTwoControlsAtOnce();
    void TapTarget();
    void TapAnywhere();
    void Drag();
    void Pinch();
    void Hesitate();
    void Watch();
    void LeaveAndReturn();
    void JumpClock();
    void ChangeAdvertEnding();
    void ResizeWindow();

    void TryToLeave();
    bool FollowTutorial();
    Vec2 AnyPoint();
    // Any point when there is no control.
    Vec2 AnyControl();

    Driver& _driver;
    Random& _random;
};

}  // namespace marrowfen
