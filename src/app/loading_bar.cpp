/*
 * Sends a loading bar to its end, setting the travel time first so that it governs this last
 * stretch.
 */
#include "app/loading_bar.h"

#include "engine/base/log.h"
#include "engine/widgets/progress_bar.h"

namespace marrowfen {

void FinishLoadingBar(ProgressBar& bar) {
    constexpr float kLastStretchSeconds = 0.5F;
    Log::Info("loading Global.IsLoadDone End");
    bar.SetTravelTime(kLastStretchSeconds);
    bar.SetValue(1);
}

}  // namespace marrowfen
