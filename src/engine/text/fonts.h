// The game's three typefaces, reached as Shared<Fonts>(). Making it fails, naming the font, when
// one is not installed.
#pragma once

#include <memory>

#include "engine/text/bitmap.h"
#include "engine/text/text_layout.h"

namespace marrowfen {

struct GlyphPicture {
    // White, unless it is an emoji.
    Bitmap bitmap;
    // From the pen to the bitmap's upper left corner, in pixels with y down.
    Vec2 offset{0};
};

class Fonts {
public:
    // From the middle of a line down to its baseline, in type sizes.
    static constexpr float kBaselineDrop = 0.37F;

    Fonts();
    ~Fonts();

    bool Has(char32_t code, Face face) const;
    // How far the pen moves, in type sizes.
    float Advance(char32_t code, Face face) const;
    // With `outline`, the glyph fattened by that many pixels.
    GlyphPicture Render(char32_t code, Face face, float pixelSize, float outline) const;
    // At the one size the font holds; empty when it has none.
    Bitmap Emoji(char32_t code) const;

private:
    struct Library;

    std::unique_ptr<Library> _library;
};

}  // namespace marrowfen
