// A Finger is one touch, or the mouse while its button is down, from press to release.
#pragma once

#include "engine/base/geometry.h"

namespace marrowfen {

// Positions are screen pixels from the bottom left, y up.
struct Finger {
    int id = 0;
    Vec2 position{0};
    Vec2 startPosition{0};
    // Where it was before its latest move.
    Vec2 previousPosition{0};
    // It has strayed too far to be a tap, or was part of a pinch. Stays set.
    bool isDrag = false;
    // The interface took it, so the world does not see it.
    bool isOnInterface = false;
};

// How the interface gets every finger first, and shields the world behind it.
class InputShield {
public:
    virtual ~InputShield() = default;

    // True takes the finger: the next three calls are made only for a finger that was taken.
    virtual bool OnFingerDown(const Finger& finger) = 0;
    virtual void OnFingerMove(const Finger& finger) = 0;
    virtual void OnFingerUp(const Finger& finger) = 0;
    // The finger ends with no effect, as when the application leaves.
    virtual void OnFingerCancel(const Finger& finger) = 0;
    // Notches away from the player are positive. True keeps the wheel from zooming the world.
    virtual bool OnWheel(Vec2 position, float notches) = 0;
    // Whether a finger put down there would be taken. Changes nothing.
    virtual bool Covers(Vec2 position) = 0;
};

}  // namespace marrowfen
