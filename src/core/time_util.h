// The server's last known time, the day markers that the save keeps, and countdown texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marrowfen {

// A moment in local time.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

namespace TimeUtil {

// In year 1 until the server has answered.
DateTime& ServerTime();
// Daily resets wait until this holds.
bool HasServerTime();
DateTime LongTimeStampToDateTime(int64_t unixMilliseconds);

// A day marker is a short date such as "2026/3/2".
std::string DayMarker(const DateTime& time);
std::optional<DateTime> ParseDayMarker(std::string_view marker);
std::string ServerDayMarker();
// False for a marker that is empty or does not parse.
bool IsServerDay(std::string_view marker);

// To the nearest minute.
std::string TimeFormatToMin(int64_t second);
// "62分5秒" in words, else "62:05".
std::string TimeFormatToMinSeconds(int64_t second, bool isWord);

}  // namespace TimeUtil

namespace CardSystem {
bool IsOneDay(const DateTime& a, const DateTime& b);
}

}  // namespace marrowfen
