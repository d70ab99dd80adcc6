// What widgets draw with. It gathers one frame's triangles, already cut to their masks and fills,
// each showing part of the atlas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/widgets/image.h"

namespace marrowfen {

class Atlas;

struct Brush {
    Color color;
    bool isGrey = false;
    float fill = 1;
    FillMethod fillMethod = FillMethod::Rightwards;
};

struct Pen {
    // Of the characters that no tag colours.
    Color color;
    Color tint;
    bool isGrey = false;
    float outline = 0;
    Color outlineColor;
};

// Where the next things are painted.
struct Sheet {
    // From the widget's units to the screen or the world.
    Mat4 matrix{1};
    // How finely pictures are made, in pixels to one of those units.
    float density = 1;
    float alpha = 1;
    // On the screen only.
    std::optional<Box2> clip;
};

class Painter {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        // Premultiplied.
        std::array<uint8_t, 4> color;
        float grey;
    };

    // Vertices that show one page of the atlas, or with kPlain none.
    struct Batch {
        int page;
        size_t count;
    };
    static constexpr int kPlain = -1;

    explicit Painter(Atlas& atlas) : _atlas(atlas) {}

    void SetSheet(const Sheet& sheet);
    void DrawBlock(const Box2& box, const Brush& brush);
    void DrawSprite(const Sprite& sprite, const Box2& box, const Brush& brush);
    // The first `count` glyphs; `corner` is the block's upper left.
    void DrawText(const TextBlock& block, Vec2 corner, const Pen& pen, size_t count);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    void DrawGlyph(const PlacedGlyph& glyph, Vec2 corner, float outline, const Brush& brush);
    // `whole` is the box that the brush's fill is measured in.
    void AddQuad(const Box2& box, const Box2& area, int page, const Brush& brush,
                 const Box2& whole);
    // The nearest point that lies on a pixel's corner, where that makes things sharper.
    Vec2 Snapped(Vec2 point) const;
    bool IsOutOfSight(const Box2& box) const;

    Atlas& _atlas;
    Sheet _sheet;
    bool _snaps = false;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace marrowfen
