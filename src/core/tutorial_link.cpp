/*
 * Joins the load flags with the tutorial's state; under the link's defaults, loading alone
 * decides.
 */
#include "core/tutorial_link.h"

#include "core/global.h"

namespace marrowfen {

bool IsFreePlay() {
    return Global::IsLoadDone() && Tutorial().IsStart() && !Tutorial().IsRunning();
}

}  // namespace marrowfen
