/*
 * Activates a step before running its Wait, which by default returns at once without ending the
 * step.
 */
#include "progression/tutorial/guide_base.h"

namespace marrowfen::Guide {

Routine GuideBase::StartUp() {
    _isActive = true;
    Routine wait = Wait();
    co_await wait;
}

Routine GuideBase::Wait() {
    co_return;
}

}  // namespace marrowfen::Guide
