// The server's last known time, the day markers that the save keeps, and countdown texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/local_time.h"

namespace marrowfen {

namespace TimeUtil {

// In 1970 until the server has answered.
LocalTime& ServerTime();
// Daily resets wait until this holds.
bool HasServerTime();
LocalTime LongTimeStampToDateTime(int64_t unixMilliseconds);

// A day marker is a short date such as "2026/3/2".
std::string DayMarker(const LocalTime& time);
std::optional<LocalTime> ParseDayMarker(std::string_view marker);
std::string ServerDayMarker();
// False for a marker that is empty or does not parse.
bool IsServerDay(std::string_view marker);

// To the nearest minute.
std::string TimeFormatToMin(int64_t second);
// "62分5秒" in words, else "62:05".
std::string TimeFormatToMinSeconds(int64_t second, bool isWord);

}  // namespace TimeUtil

namespace CardSystem {
bool IsOneDay(const LocalTime& a, const LocalTime& b);
}

}  // namespace marrowfen
