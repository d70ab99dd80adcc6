/*
 * Packs pictures into large texture pages, in shelves of similar height. Get looks up a key and,
 * on a miss, has the picture made and placed on a shelf. Room is never given back singly: Trim
 * drops pages, shelves and entries together, and with them the references that Get returned.
 */
#include "engine/widgets/atlas.h"

#include <cstdint>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

constexpr size_t kMostPages = 4;
constexpr int kShelfStep = 8;

// With a clear pixel all round, so that filtering never reaches a neighbour.
std::vector<uint8_t> Framed(const Bitmap& bitmap) {
    const int width = bitmap.Width() + 2;
    std::vector<uint8_t> bytes(width * (bitmap.Height() + 2) * 4);
    for (int y = 0; y < bitmap.Height(); ++y) {
        uint8_t* out = &bytes[((y + 1) * width + 1) * 4];
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The added 0.5 makes the cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
            const Vec4 pixel = glm::clamp(bitmap.At(x, y), 0.0F, 1.0F) * 255.0F + 0.5F;
            for (int channel = 0; channel < 4; ++channel) {
                *out++ = static_cast<uint8_t>(pixel[channel]);
            }
        }
    }
    return bytes;
}

}  // namespace

const AtlasEntry& Atlas::Get(const Key& key, const std::function<GlyphPicture()>& make) {
    const auto [place, isNew] = _entries.try_emplace(key);
    AtlasEntry& entry = place->second;
    if (isNew) {
        // The empty entry is already in the map when `make` runs, so after a failure the next Get
        // finds it and does not try again.
        Guarded("a picture of the interface", [&] { entry = Add(make()); });
    }
    return entry;
}

void Atlas::Trim() {
    if (_pages.size() > kMostPages) {
        *this = {};
    }
}

AtlasEntry Atlas::Add(const GlyphPicture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    if (bitmap.IsEmpty()) {
        return {};
    }
    const int width = bitmap.Width() + 2;
    const int height = bitmap.Height() + 2;
    // The frame counts too, so a picture may be at most 2046 pixels each way.
    if (width > kPageSize || height > kPageSize) {
        Fail("{} by {} pixels is too large", width, height);
    }
    Shelf& shelf = ShelfFor(width, height);
    _pages[static_cast<size_t>(shelf.page)].Write(shelf.used, shelf.top, width, height,
                                                  Framed(bitmap).data());
    const Vec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += width;
    const Vec2 page(kPageSize);
    return {shelf.page,
            {corner / page, (corner + bitmap.Size()) / page},
            bitmap.Size(),
            picture.offset};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Heights round up to a multiple of 8, so 21 becomes 24 and takes shelves from 24 to 36 high.
    // The upper limit keeps low pictures from wasting tall shelves.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 &&
            shelf.used + width <= kPageSize) {
            return shelf;
        }
    }
    // New shelves go below the last one. With no shelf yet, the page size as top forces the first
    // page.
    int top = _shelves.empty() ? kPageSize : _shelves.back().top + _shelves.back().height;
    if (top + height > kPageSize) {
        _pages.emplace_back(kPageSize, kPageSize);
        top = 0;
    }
    return _shelves.emplace_back(Shelf{static_cast<int>(_pages.size()) - 1, top, height, 0});
}

}  // namespace marrowfen
