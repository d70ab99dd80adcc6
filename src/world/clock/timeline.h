// A stretch of the game day, in whole hours. It may run over midnight.
#pragma once

#include <string_view>

namespace marrowfen {

struct Timeline {
    static constexpr int kHoursInDay = 24;

    int startTime = 0;
    int endTime = 0;

    // From two hours joined by "~"; fails on any other text.
    static Timeline Parse(std::string_view text);

    // With both ends `delay` hours later. The shifted ends do not wrap round midnight.
    bool Holds(int hour, int delay = 0) const {
        if (startTime == 0 && endTime == kHoursInDay) {
            return true;
        }
        const bool hasBegun = hour >= startTime + delay;
        const bool hasEnded = hour >= endTime + delay;
        return startTime <= endTime ? hasBegun && !hasEnded : hasBegun || !hasEnded;
    }
};

}  // namespace marrowfen
