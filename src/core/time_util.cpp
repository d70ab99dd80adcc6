/*
 * Keeps the server's last answer for the runtime and compares days against it. Markers are written
 * by DayMarker and read back by ParseDayMarker, and IsServerDay compares the parsed fields, not
 * the text. The countdown texts use none of this state.
 */
#include "core/time_util.h"

#include <cmath>

#include "engine/base/text_util.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

bool CardSystem::IsOneDay(const LocalTime& a, const LocalTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

namespace TimeUtil {
namespace {

constexpr int kFirstRealYear = 2020;
constexpr int kSecondsPerMinute = 60;

}  // namespace

LocalTime& ServerTime() {
    // A type of its own gives the time its own shared slot, apart from any other LocalTime.
    struct LastAnswer {
        LocalTime time;
    };
    return Shared<LastAnswer>().time;
}

bool HasServerTime() {
    // The time starts in 1970, so a year from 2020 on shows that an answer has been stored.
    return ServerTime().year >= kFirstRealYear;
}

LocalTime LongTimeStampToDateTime(int64_t unixMilliseconds) {
    return LocalTime::FromUnixMs(unixMilliseconds);
}

std::string DayMarker(const LocalTime& time) {
    return fmt::format("{}/{}/{}", time.year, time.month, time.day);
}

// Needs exactly three parts that all parse as numbers; it does not check that they form a real
// date.
std::optional<LocalTime> ParseDayMarker(std::string_view marker) {
    const std::vector<std::string> parts = Split(marker, '/');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto year = TryParse<int>(parts[0]);
    const auto month = TryParse<int>(parts[1]);
    const auto day = TryParse<int>(parts[2]);
    return year && month && day ? std::optional(LocalTime{*year, *month, *day}) : std::nullopt;
}

std::string ServerDayMarker() {
    return DayMarker(ServerTime());
}

bool IsServerDay(std::string_view marker) {
    const std::optional<LocalTime> day = ParseDayMarker(marker);
    return day && CardSystem::IsOneDay(*day, ServerTime());
}

std::string TimeFormatToMin(int64_t second) {
    // Divided as a double to keep the half minute, which llround takes away from zero: 90 seconds
    // give "2", 89 give "1".
    return std::to_string(std::llround(static_cast<double>(second) / kSecondsPerMinute));
}

std::string TimeFormatToMinSeconds(int64_t second, bool isWord) {
    // Minutes are not carried into hours, so 3725 seconds are 62 minutes and 5 seconds.
    const int64_t minutes = second / kSecondsPerMinute;
    const int64_t rest = second % kSecondsPerMinute;
    return isWord ? fmt::format("{}分{}秒", minutes, rest)
                  : fmt::format("{:02}:{:02}", minutes, rest);
}

}  // namespace TimeUtil
}  // namespace marrowfen
