/*
 * Checks how marked-up text becomes placed glyphs: where lines break, which colour and face a
 * glyph gets, and how broken UTF-8 decodes. The wrapping cases go through a helper that turns
 * glyph positions into a string with bars between lines. The last test walks asset folders and
 * asks the fonts for the characters in their strings.
 */
#include <filesystem>

#include "engine/content/resources.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using TextLayoutTest = RuntimeTest;

// Chinese characters are one type size wide, so a width counts them.
constexpr TextStyle kTen{.size = 10, .align = TextAlign::Left};

std::u32string Wrapped(std::string_view text, float width) {
    std::u32string lines;
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : LayOutText(text, kTen, width).glyphs) {
        // The exchange stores this glyph's baseline and yields the one before. The first glyph has
        // none and is compared with itself, so no bar leads the string.
        if (std::exchange(baseline, glyph.pen.y).value_or(glyph.pen.y) != glyph.pen.y) {
            lines += U'|';
        }
        lines += glyph.code;
    }
    return lines;
}

// A comma may not begin a line, so 三 moves down with it. A number stays whole unless it is wider
// than a line by itself. A width of 1 still takes one character per line, and sizes 10 + 20 fill
// 30 exactly.
TEST_F(TextLayoutTest, WrapsByTheRulesOfChineseAndOfWords) {
    const struct {
        std::string_view text;
        float width;
        std::u32string_view lines;
    } cases[] = {
        {"一二三四五六", 30, U"一二三|四五六"},
        {"一二三，四五", 30, U"一二|三，四|五"},
        {"一二（三）四", 30, U"一二|（三）|四"},
        {"一二1234三", 30, U"一二|1234|三"},
        {"ab cd ef", 30, U"ab cd |ef"},
        {"12345678", 30, U"12345|678"},
        {"一\n二", 30, U"一\n|二"},
        {"一二", 1, U"一|二"},
        {"一<size=20>二</size>三", 30, U"一二|三"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_TRUE(Wrapped(text, width) == lines) << text;
    }
}

TEST_F(TextLayoutTest, TagsNestAndOtherBracketsStay) {
    // The inner closing tag must bring back red, not clear the colour, and "<2" opens no tag, so
    // seven glyphs remain.
    const std::string_view text = "<color=#FF0000>红<color=#0000FF>蓝</color>红</color>1<2🎓";
    const std::vector<PlacedGlyph> glyphs = LayOutText(text, kTen, {}).glyphs;

    ASSERT_EQ(glyphs.size(), 7U);
    EXPECT_EQ(glyphs[1].color, Color::FromHex("0000FF"));
    EXPECT_EQ(glyphs[2].color, Color::FromHex("FF0000"));
    EXPECT_FALSE(glyphs[3].color);
    EXPECT_EQ(glyphs[3].face, Face::Bold);
    EXPECT_EQ(glyphs[6].face, Face::Emoji);
    EXPECT_EQ(WithoutTags(text), "红蓝红1<2🎓");
}

TEST_F(TextLayoutTest, MalformedBytesBecomeReplacementCharacters) {
    // E4 B8 is cut short by z and gives one replacement for both bytes; the stray 80 and the final
    // E4 give one each.
    EXPECT_TRUE(DecodeUtf8("a\xE4\xB8z\x80\xE4") == U"a\uFFFDz\uFFFD\uFFFD");
}

// Recurses through arrays and member values down to the strings; object keys are not checked. The
// resource name serves the failure messages.
void ExpectGlyphsFor(const Json& content, const std::string& resource) {
    if (content.IsString()) {
        for (const PlacedGlyph& glyph : ReadRichText(content.AsString(), {})) {
            EXPECT_TRUE(glyph.code == U'\n' || Shared<Fonts>().Has(glyph.code, glyph.face))
                << resource << ": " << content.AsString();
        }
        EXPECT_EQ(content.AsString().find("\u200D"), std::string::npos)
            << resource << ": joined emoji come apart";
    } else if (content.IsArray()) {
        for (const Json& element : content.AsArray()) {
            ExpectGlyphsFor(element, resource);
        }
    } else if (content.IsObject()) {
        for (const auto& [key, member] : content.AsObject()) {
            ExpectGlyphsFor(member, resource);
        }
    }
}

TEST_F(TextLayoutTest, TheFontsHaveEveryCharacterOfTheGamesTextsAndPictures) {
    const std::filesystem::path assets = AssetsBesideProgram();
    for (const char* folder : {"Config", "Image", "Prefabs/UI"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (file.is_regular_file()) {
                const std::string path = file.path().lexically_relative(assets).replace_extension();
                ExpectGlyphsFor(Resources::Read(path), path);
            }
        }
    }
}

}  // namespace
}  // namespace marrowfen
