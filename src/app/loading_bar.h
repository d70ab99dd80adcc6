// What the two loading screens do alike.
#pragma once

namespace marrowfen {

class ProgressBar;

inline constexpr float kLoadingPollSeconds = 0.1F;

// Loading is done: the bar runs to its end.
void FinishLoadingBar(ProgressBar& bar);

}  // namespace marrowfen
