/*
 * Breaks a tagged text into lines, then gives each glyph its pen. The first pass fills lines
 * greedily and finds the widest one; the second needs that width before it can centre or
 * right-align anything. Both take advances from the same function, so widths and pens agree.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace marrowfen {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…—～%,.;:!?)]}~ ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([{";
// Rounding must not wrap a text in a box that was measured for it.
constexpr float kSlack = 0.01F;

struct Line {
    size_t begin;
    size_t end;
    float width;
};

// Codes below U+2000 other than the space hold together, so Latin words and numbers stay whole,
// while a Chinese character may part from its neighbour.
bool IsPartOfWord(char32_t code) {
    constexpr char32_t kFirstSymbol = 0x2000;
    return code < kFirstSymbol && code != U' ';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    return kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos &&
           !(IsPartOfWord(before) && IsPartOfWord(after));
}

float AdvanceOf(const PlacedGlyph& glyph) {
    return glyph.code == U'\n' ? 0 : Shared<Fonts>().Advance(glyph.code, glyph.face) * glyph.size;
}

// The longest line from `begin` that fits. A word wider than the line is broken anywhere.
Line NextLine(const std::vector<PlacedGlyph>& glyphs, size_t begin, std::optional<float> width) {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const PlacedGlyph& glyph = glyphs[line.end];
        if (glyph.code == U'\n') {
            // The line feed belongs to the line it ends, so an empty line still has a glyph whose
            // size gives it a height.
            return {begin, line.end + 1, line.width};
        }
        const bool isFirst = line.end == begin;
        if (!isFirst && MayBreakBetween(glyphs[line.end - 1].code, glyph.code)) {
            // Saved before the glyph is added: the line ends just ahead of it, and its width
            // leaves out trailing spaces.
            atLastBreak = line;
        }
        pen += AdvanceOf(glyph);
        // Spaces at the end of a line hang over its edge.
        if (glyph.code != U' ') {
            // The first glyph is taken even when it is too wide. An empty line would leave the
            // caller's loop at the same place for ever.
            if (width && pen > *width + kSlack && !isFirst) {
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        ++line.end;
    }
    return line;
}

}  // namespace

TextBlock LayOutText(std::string_view text, const TextStyle& style, std::optional<float> width) {
    TextBlock block{.glyphs = ReadRichText(text, style)};
    std::vector<Line> lines;
    for (size_t begin = 0; begin < block.glyphs.size(); begin = lines.back().end) {
        lines.push_back(NextLine(block.glyphs, begin, width));
        block.size.x = std::max(block.size.x, lines.back().width);
    }
    block.lines = static_cast<int>(lines.size());

    for (const Line& line : lines) {
        float size = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, block.glyphs[i].size);
        }
        const float height = size * style.lineHeight;
        // In a block 100 wide, a centred line of 60 starts at (100 - 60) * 0.5 = 20.
        Vec2 pen((block.size.x - line.width) * AlignShare(style.align),
                 block.size.y + height / 2 + size * Fonts::kBaselineDrop);
        for (size_t i = line.begin; i < line.end; ++i) {
            block.glyphs[i].pen = pen;
            pen.x += AdvanceOf(block.glyphs[i]);
        }
        block.size.y += height;
    }
    return block;
}

}  // namespace marrowfen
