// What every loading screen runs beside its progress, so that no failure leaves it waiting for
// ever. It ends with the screen.
#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace marrowfen {

// When a loading began, as the watch counts: made at the loading's earliest point, so that a
// failure caught before the watch starts counts too.
struct LoadingStart {
    // Takes the failures caught so far.
    LoadingStart();

    int failuresBefore;
};

// Once a failure has been caught since the loading began, a loading that then goes no further for
// a while refuses the run, in the failure's words. `progress` is anything that grows as loading
// goes on.
Routine RefuseWhenLoadingStalls(LoadingStart start, std::function<float()> progress);

}  // namespace marrowfen
