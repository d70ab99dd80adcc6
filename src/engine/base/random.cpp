/*
 * Draws numbers by stepping and mixing a 64-bit state; an empty integer range takes no draw.
 */
#include "engine/base/random.h"

namespace marrowfen {

// SplitMix64: tiny, well distributed, and content with any seed.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as the span of two ints can overflow int.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    // Every 24-bit whole number is exact in a float, so the quotient reaches both 0 and 1.
    constexpr uint64_t kTop = (uint64_t{1} << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / static_cast<float>(kTop));
}

}  // namespace marrowfen
