// A colour as it is written and shown: sRGB with straight alpha, each channel 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace marrowfen {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Six or eight hexadecimal digits, with or without a leading "#".
    static std::optional<Color> Parse(std::string_view hex);
    // The same, failing on any other text.
    static Color FromHex(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace marrowfen
