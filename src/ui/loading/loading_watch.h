// What every loading screen runs beside its progress, so that no failure leaves it waiting for
// ever. It ends with the screen.
#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace marrowfen {

// Once a failure has been caught, a loading that then goes no further for a while refuses the run,
// in the failure's words. `progress` is anything that grows as loading goes on.
Routine RefuseWhenLoadingStalls(std::function<float()> progress);

}  // namespace marrowfen
