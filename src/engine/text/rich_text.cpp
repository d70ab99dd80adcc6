/*
 * Turns tagged text into styled glyphs, or strips the tags and keeps the rest. Both ways use one
 * scanner, so they agree on what a tag is: it walks from left to right, updates the open tags at
 * each one it knows, and hands over every run of text with that state. For glyphs the run is then
 * decoded from UTF-8, styled, and moved to the emoji face where needed.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "engine/base/text_util.h"
#include "engine/scene/runtime.h"
#include "engine/text/fonts.h"

namespace marrowfen {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kFirstPictograph = 0x1F000;

// The tags that are open, innermost last.
class OpenTags {
public:
    // Takes in what stands between the brackets, in either case; false when that is no tag.
    bool Take(std::string_view written) {
        std::string lowered(written);
        std::ranges::transform(lowered, lowered.begin(),
                               [](unsigned char letter) { return std::tolower(letter); });
        const std::string_view tag = lowered;
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kSize = "size=";
        if (tag.starts_with(kColor)) {
            const std::string_view color = tag.substr(kColor.size());
            return Push(_colors, color == "white" ? Color() : Color::Parse(color));
        }
        if (tag.starts_with(kSize)) {
            return Push(_sizes, TryParse<float>(tag.substr(kSize.size())));
        }
        if (tag == "b" || tag == "/b") {
            // A flag and not a stack: one closing tag ends bold, however many opened it.
            _isBold = tag == "b";
            return true;
        }
        return (tag == "/color" && Pop(_colors)) || (tag == "/size" && Pop(_sizes));
    }

    PlacedGlyph Styled(const TextStyle& style) const {
        PlacedGlyph glyph;
        glyph.face = style.bold || _isBold ? Face::Bold : Face::Regular;
        glyph.size = _sizes.empty() ? style.size : _sizes.back();
        if (!_colors.empty()) {
            glyph.color = _colors.back();
        }
        return glyph;
    }

private:
    // A value that cannot be read leaves the tag as ordinary text, shown as written.
    template <class T>
    static bool Push(std::vector<T>& open, std::optional<T> value) {
        if (value) {
            open.push_back(*value);
        }
        return value.has_value();
    }

    // True even with nothing open, so that a stray closing tag vanishes from the text.
    template <class T>
    static bool Pop(std::vector<T>& open) {
        if (!open.empty()) {
            open.pop_back();
        }
        return true;
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
    bool _isBold = false;
};

// Calls `visit` with each stretch of text between tags.
template <class Visit>
void ForEachRun(std::string_view text, Visit visit) {
    OpenTags tags;
    while (!text.empty()) {
        const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Take(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts past the first character, so a bracket that opens no tag stays in its
        // run and the loop still moves on: "x < 5" gives "x " and then "< 5".
        const std::string_view run = text.substr(0, text.find('<', 1));
        visit(run, tags);
        text.remove_prefix(run.size());
    }
}

// A symbol below the pictographs, such as U+00A9, becomes an emoji only if the selector follows it
// or the bold text face lacks it.
bool IsEmoji(char32_t code, char32_t next) {
    constexpr char32_t kLastAscii = 0x7F;
    const Fonts& fonts = Shared<Fonts>();
    return code > kLastAscii && fonts.Has(code, Face::Emoji) &&
           (code >= kFirstPictograph || next == kEmojiSelector || !fonts.Has(code, Face::Bold));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const auto byte = [text](size_t index) { return static_cast<unsigned char>(text[index]); };
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const int leadingOnes = std::countl_one(byte(i));
        // For the bytes C3 A9, two leading ones leave 3 from the first byte and one byte missing;
        // 3 << 6 | 0x29 then gives U+00E9.
        char32_t code = byte(i++) & (0x7F >> leadingOnes);
        int missing = leadingOnes == 0 ? 0 : leadingOnes - 1;
        for (; missing > 0 && i < text.size() && std::countl_one(byte(i)) == 1; --missing) {
            code = code << 6 | (byte(i++) & 0x3F);
        }
        // A sequence cut short gives one replacement, and the byte that broke it is read again as
        // a start.
        codes.push_back(missing > 0 || leadingOnes == 1 ? kReplacement : code);
    }
    return codes;
}

std::vector<PlacedGlyph> ReadRichText(std::string_view text, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs;
    ForEachRun(text, [&](std::string_view run, const OpenTags& tags) {
        const std::u32string codes = DecodeUtf8(run);
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] == kEmojiSelector || codes[i] == kJoiner || codes[i] == U'\r') {
                continue;
            }
            PlacedGlyph& glyph = glyphs.emplace_back(tags.Styled(style));
            glyph.code = codes[i];
            // After the last code this reads the string's terminating zero, so a selector in the
            // next run has no effect.
            if (IsEmoji(codes[i], codes[i + 1])) {
                glyph.face = Face::Emoji;
            }
        }
    });
    return glyphs;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    ForEachRun(text, [&plain](std::string_view run, const OpenTags&) { plain += run; });
    return plain;
}

}  // namespace marrowfen
