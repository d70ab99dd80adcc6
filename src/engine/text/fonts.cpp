/*
 * Finds installed fonts through fontconfig, opens them with FreeType and turns single characters
 * into bitmaps and pen advances. The search runs first and gives the paths; the constructor then
 * opens the faces and picks the emoji face's size, on which later emoji loads rely. Emoji come as
 * bitmaps of that one size and are rescaled, while text is drawn from outlines at the size asked
 * for. Calls share the faces and change their state, even the const ones.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

// An emoji's width and advance, in type sizes.
constexpr float kEmojiWidth = 1.18F;
// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;

struct FontFile {
    std::string path;
    int index = 0;
};

// Lists instead of matching, because a match silently falls back on another family.
FontFile FindFont(const std::string& family, const std::string& style) {
    const std::string name = family + ":style=" + style;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = config ? FcFontList(config, pattern, wanted) : nullptr;
    FontFile file;
    if (found) {
        FcChar8* path = nullptr;
        if (found->nfont > 0 &&
            FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to the font set, so it is copied into the string before the set is
            // destroyed.
            file.path = reinterpret_cast<const char*>(path);
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    if (config) {
        FcConfigDestroy(config);
    }
    if (file.path.empty()) {
        Fail("the font \"{} {}\" is not installed", family, style);
    }
    return file;
}

// In the order of Face. The search is slow, so a process makes it once.
const std::array<FontFile, 3>& FontFiles() {
    static const std::array files{FindFont("Noto Sans CJK SC", "Regular"),
                                  FindFont("Noto Sans CJK SC", "Bold"),
                                  FindFont("Noto Color Emoji", "Regular")};
    return files;
}

Bitmap Converted(const FT_Bitmap& source) {
    constexpr float kFull = 255;
    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Rows lie pitch bytes apart, which can be more than the width needs.
        const unsigned char* row = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const unsigned char* bgra = row + x * 4;
                // FreeType's colour bitmaps already have the colour multiplied by the alpha, so
                // only the channel order changes.
                bitmap.At(x, y) = Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) / kFull;
            } else {
                // Coverage goes into all four channels as premultiplied white: a byte of 51 gives
                // 0.2 in each.
                bitmap.At(x, y) = Vec4(row[x] / kFull);
            }
        }
    }
    return bitmap;
}

// Puts the glyph's outer border in its place and frees the old glyph, hence the reference. If no
// stroker can be made, the glyph stays as it was.
void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
}

}  // namespace

struct Fonts::Library {
    // Closes the faces with it.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Face Of(Face face) const { return faces.at(static_cast<size_t>(face)); }

    FT_Library handle = nullptr;
    std::array<FT_Face, 3> faces{};
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->handle) != 0) {
        Fail("the font library cannot start");
    }
    for (size_t i = 0; i < _library->faces.size(); ++i) {
        const FontFile& file = FontFiles().at(i);
        if (FT_New_Face(_library->handle, file.path.c_str(), file.index, &_library->faces[i])) {
            Fail("the font {} cannot be read", file.path);
        }
    }
    FT_Select_Size(_library->Of(Face::Emoji), 0);
}

Fonts::~Fonts() = default;

bool Fonts::Has(char32_t code, Face face) const {
    return FT_Get_Char_Index(_library->Of(face), code) != 0;
}

float Fonts::Advance(char32_t code, Face face) const {
    if (face == Face::Emoji) {
        return kEmojiWidth;
    }
    FT_Face font = _library->Of(face);
    FT_Fixed advance = 0;
    // Unscaled advances come in font units, whatever size the face was last set to: 500 units at
    // 1000 to the em give 0.5.
    FT_Get_Advance(font, FT_Get_Char_Index(font, code), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(font->units_per_EM);
}

Bitmap Fonts::Emoji(char32_t code) const {
    FT_Face font = _library->Of(Face::Emoji);
    // Without the check, a code that the font lacks would load its missing-glyph picture.
    if (!Has(code, Face::Emoji) || FT_Load_Char(font, code, FT_LOAD_COLOR) != 0) {
        return {};
    }
    return Converted(font->glyph->bitmap);
}

GlyphPicture Fonts::Render(char32_t code, Face face, float pixelSize, float outline) const {
    if (face == Face::Emoji) {
        const Bitmap emoji = Emoji(code);
        if (emoji.IsEmpty()) {
            return {};
        }
        // At type size 100 a picture 110 high gets the offset -(37 + 55) = -92, so its centre sits
        // 37 above the baseline, in the middle of the line.
        const Vec2 size = glm::ceil(emoji.Size() * (pixelSize * kEmojiWidth / emoji.Size().x));
        return {emoji.Resized(static_cast<int>(size.x), static_cast<int>(size.y)),
                {0, -std::round(pixelSize * kBaselineDrop + size.y / 2)}};
    }
    FT_Face font = _library->Of(face);
    FT_Glyph glyph = nullptr;
    // The size is set for each glyph because the face keeps the one from the last call. Embedded
    // bitmaps are refused, since the stroker needs an outline.
    if (FT_Set_Char_Size(font, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0 ||
        FT_Load_Char(font, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(font->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        Fatten(_library->handle, glyph, outline);
    }
    GlyphPicture picture;
    // On success the bitmap glyph replaces the outline, which is freed; on failure the outline
    // stays. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        picture = {Converted(rendered->bitmap), {rendered->left, -rendered->top}};
    }
    FT_Done_Glyph(glyph);
    return picture;
}

}  // namespace marrowfen
