// How the night shading learns the game's time. app/ connects the game clock for the whole run;
// with none connected it is always noon.
#pragma once

#include <memory>

namespace marrowfen {

class ClockLink {
public:
    static constexpr int kNoon = 12;

    virtual ~ClockLink() = default;

    virtual int Hour() const { return kNoon; }
    virtual int Minute() const { return 0; }
};

ClockLink& GameClock();
void ConnectGameClock(std::unique_ptr<ClockLink> link);

}  // namespace marrowfen
