/*
 * Keeps the one connected link in shared storage, beginning with a plain ClockLink, until
 * ConnectGameClock replaces it with another.
 */
#include "presentation/clock_link.h"

#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

struct Connected {
    std::unique_ptr<ClockLink> link = std::make_unique<ClockLink>();
};

}  // namespace

ClockLink& GameClock() {
    return *Shared<Connected>().link;
}

void ConnectGameClock(std::unique_ptr<ClockLink> link) {
    Shared<Connected>().link = std::move(link);
}

}  // namespace marrowfen
