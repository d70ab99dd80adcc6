// The device's calendar: moments as its time zone shows them.
#pragma once

#include <cstdint>

namespace marrowfen {

struct LocalTime {
    int year = 1970;
    // From 1.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Local time minus UTC, at that moment.
    int utcOffsetSeconds = 0;

    bool operator==(const LocalTime&) const = default;

    // Fails for a moment that the calendar cannot hold.
    static LocalTime FromUnixMs(int64_t unixMs);
    // By Time::WallClockMs().
    static LocalTime Now();
};

}  // namespace marrowfen
