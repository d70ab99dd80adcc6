/*
 * Reads single pixels as colours from 0 to 1 and writes the whole picture as a PNG, encoded in
 * memory first, so that the file is replaced only after the encoding has succeeded.
 */
#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/files.h"

namespace marrowfen {
namespace {

constexpr int kChannels = 4;
constexpr int kFull = 255;

}  // namespace

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) {
        const int offset = (y * width + x) * kChannels + index;
        return static_cast<float>(pixels.at(static_cast<size_t>(offset))) / kFull;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::string& file) const {
    std::vector<uint8_t> straight = pixels;
    for (size_t i = 0; i < straight.size(); ++i) {
        // PNG keeps colours that are not multiplied by alpha, so alpha is divided out: 64 at alpha
        // 128 becomes 127. Alpha 0 cannot be divided by and 255 changes nothing; the cap holds a
        // colour greater than its alpha.
        const int alpha = pixels[i - i % kChannels + 3];
        if (i % kChannels != 3 && alpha > 0 && alpha < kFull) {
            straight[i] = static_cast<uint8_t>(std::min(pixels[i] * kFull / alpha, kFull));
        }
    }
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, kChannels, straight.data(), 0)) {
        Fail("cannot write the picture {}", file);
    }
    ReplaceFile(file, png);
}

}  // namespace marrowfen
