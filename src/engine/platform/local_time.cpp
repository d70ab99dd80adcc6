/*
 * Splits a moment in Unix milliseconds into the calendar fields of the device's current time zone,
 * by way of the C library.
 */
#include "engine/platform/local_time.h"

#include <ctime>

#include "engine/base/failure.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {

LocalTime LocalTime::FromUnixMs(int64_t unixMs) {
    constexpr int kMsPerSecond = 1000;
    constexpr int kFirstYear = 1900;
    // Division cuts toward zero, so a negative remainder takes one second more: -1 ms gives 0 - 1
    // = -1, not 0.
    const std::time_t seconds = unixMs / kMsPerSecond - (unixMs % kMsPerSecond < 0 ? 1 : 0);
    // The time zone may have changed since the last call.
    tzset();
    std::tm parts{};
    if (!localtime_r(&seconds, &parts)) {
        Fail("{} ms is outside the calendar", unixMs);
    }
    return {.year = parts.tm_year + kFirstYear,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .utcOffsetSeconds = static_cast<int>(parts.tm_gmtoff)};
}

LocalTime LocalTime::Now() {
    return FromUnixMs(Time::WallClockMs());
}

}  // namespace marrowfen
