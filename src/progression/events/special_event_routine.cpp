// When special events come: the routine that paces SpecialEventManager.
#include "core/constants/config.h"
#include "core/tutorial_link.h"
#include "engine/base/random.h"
#include "progression/events/special_event_manager.h"

namespace marrowfen {
namespace {

constexpr float kShortestGap = 120;
constexpr float kLongestGap = 200;
// Running counts calls, not time, so a tick of 2 would make an event last twice as long.
constexpr float kTickSeconds = 1;

bool Is(SpecialEventRunState state) {
    return SpecialEventManager::instance().State == state;
}

}  // namespace

float Global::SpecialEventInterval() {
    return Rng().Range(kShortestGap, kLongestGap);
}

SpecialEventType Global::GetSpecialEventType() {
    // Both limits lie on one scale, and the bad one is its upper end: with 40 for good and 100 for
    // bad, a good event has a 40% chance and a bad one 60%.
    const bool isGood = Rng().Range(0.0F, Config::SPECIAL_BAD_PROB) < Config::SPECIAL_GOOD_PROB;
    return isGood ? SpecialEventType::Good : SpecialEventType::Bad;
}

void StartSE() {
    if (Global::GetSpecialEventType() == SpecialEventType::Good) {
        SpecialEventManager::instance().StartGoodSE();
    } else {
        SpecialEventManager::instance().StartBadSE();
    }
}

Routine SpecialEvent() {
    SpecialEventManager::instance().ResetSEManager();
    while (true) {
        // Checked once per pass, so an event that is already running is not cut short by it.
        while (!IsFreePlay()) {
            co_await RealSeconds(kTickSeconds);
        }
        while (Is(SpecialEventRunState::Wait)) {
            co_await RealSeconds(kTickSeconds);
        }
        // StartSE may leave Running, PrePare or Idle behind; the loops below are skipped when
        // their state does not apply.
        if (Is(SpecialEventRunState::Idle)) {
            const float gap = Global::SpecialEventInterval();
            co_await RealSeconds(gap);
            StartSE();
        }
        while (Is(SpecialEventRunState::PrePare)) {
            co_await RealSeconds(kTickSeconds);
            // Rolls again each time, so a bad event may come after a good one could not start.
            StartSE();
        }
        while (Is(SpecialEventRunState::Running)) {
            SpecialEventManager::instance().Running();
            co_await RealSeconds(kTickSeconds);
        }
        // Makes each pass wait at least once, whichever branches it took; otherwise the loop could
        // spin without giving way.
        co_await RealSeconds(kTickSeconds);
    }
}

}  // namespace marrowfen
