/*
 * Turns hexadecimal text into a colour by packing it into 32 bits, red highest and alpha lowest,
 * and scaling each byte to 0 to 1.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

#include "engine/base/failure.h"

namespace marrowfen {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) {
        hex.remove_prefix(1);
    }
    uint32_t bits = 0;
    const char* last = hex.data() + hex.size();
    // from_chars stops at the first character that is no digit, so "12345g" ends short of `last`
    // and is refused.
    if ((hex.size() != 6 && hex.size() != 8) ||
        std::from_chars(hex.data(), last, bits, 16).ptr != last) {
        return std::nullopt;
    }
    if (hex.size() == 6) {
        // "FF8000" becomes FF8000FF, fully opaque.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xFF) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHex(std::string_view hex) {
    if (const std::optional<Color> color = Parse(hex)) {
        return *color;
    }
    Fail("\"{}\" is not a colour", hex);
}

}  // namespace marrowfen
