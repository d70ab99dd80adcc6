// Sets a text in lines. It may hold emoji, line feeds and the tags <color=#RRGGBB> (or white),
// <size=30> and <b>, each with its closing tag. The answers come from the fonts' own measures, so
// they are the same at every pixel density and without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace marrowfen {

enum class Face { Regular, Bold, Emoji };
enum class TextAlign { Left, Center, Right };

// How much of the spare room goes before the text, for an enumeration of start, middle and end.
template <class Align>
constexpr float AlignShare(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    float size = 28;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    // From one line to the next, in type sizes.
    float lineHeight = 1.25F;
};

struct PlacedGlyph {
    char32_t code = 0;
    Face face = Face::Bold;
    float size = 0;
    // Where it stands on its baseline, from the block's upper left corner with y down.
    Vec2 pen{0};
    // From a tag.
    std::optional<Color> color;
};

struct TextBlock {
    // One for each character outside the tags.
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};
    int lines = 0;
};

// Wraps at `width` when there is one: between words, or between Chinese characters except before
// closing and after opening punctuation.
TextBlock LayOutText(std::string_view text, const TextStyle& style, std::optional<float> width);

std::string WithoutTags(std::string_view text);

}  // namespace marrowfen
