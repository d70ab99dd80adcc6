// The first 100 bytes of the store's file, as the game's stores always have them but for the
// counters that SQLite keeps there. Read without SQLite, to judge a file before SQLite opens it and
// to lay a salvage's pages out for SQLite under a header that can be trusted.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/storage/big_endian.h"

namespace marrowfen {

// Every page size that the store's format allows.
inline constexpr std::array<uint32_t, 8> kPageSizes{512,  1024,  2048,  4096,
                                                    8192, 16384, 32768, 65536};

inline bool IsPageSize(uint32_t size) {
    return std::ranges::find(kPageSizes, size) != kPageSizes.end();
}

namespace store_header {

inline constexpr std::string_view kMagic{"SQLite format 3\0", 16};
inline constexpr size_t kBytes = 100;
inline constexpr size_t kPageSizeAt = 16;
// Two bytes cannot hold the largest page size, so it is written as 1.
inline constexpr uint32_t kLargestPageMark = 1;
// Of the journal that writes and reads the file, then reads it: the rollback journal's, which a
// salvage's fresh store keeps until it is first opened, or the write-ahead log's.
inline constexpr size_t kFormatAt = 18;
inline constexpr char kRollbackFormat = 1;
inline constexpr char kLogFormat = 2;
inline constexpr size_t kReservedAt = 20;
inline constexpr size_t kPayloadFractionsAt = 21;
inline constexpr std::string_view kPayloadFractions{"\x40\x20\x20", 3};
inline constexpr size_t kDatabaseSizeAt = 28;
inline constexpr size_t kFirstTrunkAt = 32;
inline constexpr size_t kSchemaFormatAt = 44;
inline constexpr uint32_t kSchemaFormat = 4;
// Set only where pages are vacuumed away, which the game's stores never are.
inline constexpr size_t kLargestRootAt = 52;
inline constexpr size_t kTextEncodingAt = 56;
inline constexpr uint32_t kUtf8 = 1;
// Where a fresh store bears the mark of the damaged store's log.
inline constexpr size_t kUserVersionAt = 60;
inline constexpr size_t kIncrementalVacuumAt = 64;

// SQLite refuses a file whose magic has one byte spoilt, but it is no less a damaged store.
inline bool HasMagic(std::string_view bytes) {
    if (bytes.size() < kMagic.size()) {
        return false;
    }
    int differing = 0;
    for (size_t i = 0; i < kMagic.size(); ++i) {
        differing += bytes[i] != kMagic[i] ? 1 : 0;
    }
    return differing <= 1;
}

// The page size that the header states; none where its two bytes hold no page size.
inline std::optional<uint32_t> StatedPageSize(std::string_view header) {
    const uint32_t stored = BigEndianAt(header, kPageSizeAt, 2);
    const uint32_t size = stored == kLargestPageMark ? kPageSizes.back() : stored;
    return IsPageSize(size) ? std::optional(size) : std::nullopt;
}

// The two bytes that state a page size.
inline uint32_t PageSizeField(uint32_t size) {
    return size == kPageSizes.back() ? kLargestPageMark : size;
}

}  // namespace store_header
}  // namespace marrowfen
