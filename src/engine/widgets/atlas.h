// The glyphs and sprites that have been drawn, kept in a few large textures so that a whole screen
// takes one or two draw calls. It lives as long as the interface draws.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/gl.h"
#include "engine/text/fonts.h"
#include "engine/widgets/box2.h"

namespace marrowfen {

struct AtlasEntry {
    int page = 0;
    // In texture coordinates, the top row at min.y.
    Box2 area;
    // In pixels.
    Vec2 size{0};
    Vec2 offset{0};
};

class Atlas {
public:
    static constexpr int kPageSize = 2048;
    // What is pictured, and the numbers that tell its pictures apart.
    using Key = std::tuple<size_t, int, int, int>;

    // Makes the picture when it is not there yet. One that fails is reported once and stays empty.
    const AtlasEntry& Get(const Key& key, const std::function<GlyphPicture()>& make);
    void Bind(int page) const { _pages.at(static_cast<size_t>(page)).Bind(); }
    // Between frames: starts afresh once too many sizes have piled up.
    void Trim();

private:
    struct Shelf {
        int page;
        int top;
        int height;
        int used;
    };

    AtlasEntry Add(const GlyphPicture& picture);
    Shelf& ShelfFor(int width, int height);

    std::map<Key, AtlasEntry> _entries;
    std::vector<gl::Texture> _pages;
    std::vector<Shelf> _shelves;
};

}  // namespace marrowfen
