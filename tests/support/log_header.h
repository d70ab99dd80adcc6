// For tests that spoil the store's write-ahead log: its header's checksum made to fit the header's
// other bytes, worked out here apart from the game's own reader so that each can check the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/storage/big_endian.h"

namespace marrowfen {

// The checksum runs over pairs of 32-bit words in the order that the magic number's low bit
// chooses, and is stored after the header's first 24 bytes.
inline void FitLogHeaderChecksum(std::string& log) {
    constexpr size_t kChecksumAt = 24;
    const bool isBigEndian = (static_cast<uint8_t>(log[3]) & 1U) != 0;
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            value = value << 8U | static_cast<uint8_t>(log[isBigEndian ? at + i : at + 3 - i]);
        }
        return value;
    };
    uint32_t first = 0;
    uint32_t second = 0;
    for (size_t at = 0; at < kChecksumAt; at += 8) {
        first += word(at) + second;
        second += word(at + 4) + first;
    }
    PutBigEndian(log, kChecksumAt, first);
    PutBigEndian(log, kChecksumAt + 4, second);
}

}  // namespace marrowfen
