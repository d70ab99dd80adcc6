// How the night shading learns the game's time. app/ connects the game clock for the whole run;
// with none connected it is always noon.
#pragma once

#include "core/upward_link.h"

namespace marrowfen {

class ClockLink : public UpwardLink<ClockLink> {
public:
    static constexpr int kNoon = 12;

    virtual int Hour() const { return kNoon; }
    virtual int Minute() const { return 0; }
};

inline ClockLink& GameClock() {
    return ClockLink::Connected();
}

}  // namespace marrowfen
