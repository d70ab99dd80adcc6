// The first 100 bytes of the store's file, as the game's stores always have them but for the
// counters that SQLite keeps there. Read without SQLite, to judge a file before SQLite opens it and
// to lay a salvage's pages out for SQLite under a header that can be trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace marrowfen::store_header {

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

}  // namespace marrowfen::store_header
