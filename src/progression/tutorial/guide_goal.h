// The save remembers only which sequence is due, so one that was interrupted begins again. A step's
// goal tells whether the player has done already what the step leads to.
#pragma once

#include "progression/tutorial/guide_base.h"

namespace marrowfen::Guide {

// A goal is one of these; the empty goal is never met.
//
//     Built, building id, building index, room index
//     Level, building id, building index, room index, item index, level
//     Staffed, building id, building index, room index, role id
//     Claimed, number of tasks
bool IsGoalMet(const StepData& goal);

}  // namespace marrowfen::Guide
