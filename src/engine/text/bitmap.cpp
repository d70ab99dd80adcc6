/*
 * Reads a bitmap between its pixels, and resizes it by averaging such reads over the area that
 * each new pixel covers.
 */
#include "engine/text/bitmap.h"

#include <cmath>

namespace marrowfen {

Vec4 Bitmap::Sample(Vec2 point) const {
    const auto pixel = [this](int x, int y) {
        return x < 0 || y < 0 || x >= _width || y >= _height ? Vec4(0) : At(x, y);
    };
    // At x = 2.25 the corner is column 1 and the share 0.75, so column 2, whose centre lies at
    // 2.5, weighs three quarters.
    const Vec2 corner = glm::floor(point - 0.5F);
    const Vec2 share = point - 0.5F - corner;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    return glm::mix(glm::mix(pixel(x, y), pixel(x + 1, y), share.x),
                    glm::mix(pixel(x, y + 1), pixel(x + 1, y + 1), share.x), share.y);
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    // Going from 100 pixels to 40 makes the step 2.5, hence 3 samples each way and 9 for each new
    // pixel.
    const Vec2 step = Size() / result.Size();
    // Enough samples each way that no source pixel is passed over.
    const int samples = static_cast<int>(std::ceil(glm::max(step.x, step.y)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < samples * samples; ++i) {
                const int row = i / samples;
                const Vec2 within = (Vec2(i % samples, row) + 0.5F) / static_cast<float>(samples);
                sum += Sample((Vec2(x, y) + within) * step);
            }
            result.At(x, y) = sum / static_cast<float>(samples * samples);
        }
    }
    return result;
}

}  // namespace marrowfen
