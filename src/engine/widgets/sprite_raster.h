// Turns a sprite into pixels. Shapes are drawn by their signed distance, so edges are smooth and
// sharp at every size.
#pragma once

#include "engine/text/bitmap.h"

namespace marrowfen {

class Sprite;

struct SpritePicture {
    Bitmap bitmap;
    // The pixels on each side that lie beyond the sprite's native size.
    int margin = 0;
};

// `pixels` is what the native size becomes. A snapshot layer needs GL.
SpritePicture Rasterize(const Sprite& sprite, glm::ivec2 pixels);

}  // namespace marrowfen
