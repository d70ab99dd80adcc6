// Numbers as the store's file and its log write them, high byte first, for the salvage's readers
// and for the store image it hands SQLite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marrowfen {

// The `width` bytes at `at`; 0 where the bytes run out, since no page, size or count that is
// there is 0.
inline uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t width = 4) {
    if (at > bytes.size() || bytes.size() - at < width) {
        return 0;
    }
    uint32_t number = 0;
    for (size_t i = 0; i < width; ++i) {
        number = number << 8U | static_cast<uint8_t>(bytes[at + i]);
    }
    return number;
}

// Writes the `width` bytes at `at`, which the bytes must hold.
inline void PutBigEndian(std::string& bytes, size_t at, uint32_t number, size_t width = 4) {
    for (size_t i = 0; i < width; ++i) {
        bytes[at + i] = static_cast<char>(number >> (8 * (width - 1 - i)));
    }
}

}  // namespace marrowfen
