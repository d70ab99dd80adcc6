// Pixels in memory: rows from the top, each pixel red, green, blue and alpha from 0 to 1, with the
// colour already multiplied by the alpha. Made while drawing and dropped once it is uploaded.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : _width(width), _height(height), _pixels(width * height, Vec4(0)) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }
    Vec4& At(int x, int y) { return _pixels[y * _width + x]; }
    const Vec4& At(int x, int y) const { return _pixels[y * _width + x]; }

    // Between the pixels, whose centres lie at halves; clear beyond the edges.
    Vec4 Sample(Vec2 point) const;
    Bitmap Resized(int width, int height) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Vec4> _pixels;
};

}  // namespace marrowfen
