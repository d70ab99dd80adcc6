/*
 * Writes the present moment as text and measures the wall-clock time since such a text. Now gives
 * the UTC form; SecondsSince reads both forms.
 */
#include "world/clock/offline_time.h"

#include <cstdint>
#include <limits>

#include "engine/base/text_util.h"
#include "engine/platform/local_time.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kUnixEpochMs = 62'135'596'800'000;
constexpr int64_t kUtcMark = std::numeric_limits<int64_t>::min();
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;

}  // namespace

std::string OfflineTime::Now() {
    const auto ticks =
        static_cast<uint64_t>(Time::WallClockMs() + kUnixEpochMs) * kTicksPerMillisecond;
    // The top bit makes the number negative, so the text starts with a minus sign.
    return std::to_string(static_cast<int64_t>(ticks & kTickBits) | kUtcMark);
}

std::optional<double> OfflineTime::SecondsSince(std::string_view moment) {
    const std::optional<int64_t> number = TryParse<int64_t>(moment);
    if (!number) {
        return std::nullopt;
    }
    const int64_t thenMs = (*number & kTickBits) / kTicksPerMillisecond - kUnixEpochMs;
    // A local reading two hours ahead of UTC makes the difference 7200 seconds too small; the
    // offset adds them back.
    const int offset = *number < 0 ? 0 : LocalTime::Now().utcOffsetSeconds;
    return static_cast<double>(Time::WallClockMs() - thenMs) / 1000 + offset;
}

}  // namespace marrowfen
