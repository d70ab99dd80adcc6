// A Sprite is a picture described as layers (shapes, emoji, letters and snapshots of models) and
// drawn at whatever size the screen needs. Load one by path: Resources::Load<Sprite>("Image/...").
// docs/interface.md gives its form in content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/json.h"
#include "engine/content/resources.h"
#include "engine/widgets/box2.h"

namespace marrowfen {

template <class T>
class Fields;
class Sprite;

enum class LayerShape { Box, Ellipse, Polygon, Line };

// Lengths are in the sprite's own units, from its centre with y up.
struct SpriteLayer {
    static void Describe(Fields<SpriteLayer>& fields);

    // All that it may touch, in a sprite of that size.
    Box2 Bounds(Vec2 spriteSize) const;

    // What it shows: the first of these that is set, else the shape.
    std::string emoji;
    std::string text;
    Json snapshot;
    Asset<Sprite> sprite;
    LayerShape shape = LayerShape::Box;

    Vec2 at{0};
    // The whole sprite when there is none.
    std::optional<Vec2> size;
    float rotation = 0;
    // A box's corners, clockwise from the upper left. The first also rounds a polygon and is half
    // the thickness of a line.
    Vec4 radius{0};
    std::vector<Vec2> points;
    // Keeps only a band this wide inside the shape's edge.
    float stroke = 0;
    // How wide the edge fades out: a shadow or a glow.
    float blur = 0;

    Color color;
    // The colour at the lower edge, when it differs.
    std::optional<Color> colorBelow;
    // Takes the colours out of a picture: to grey, and with 1 to plain white.
    std::optional<float> bleach;
    // A rim round a picture, `stroke` wide.
    std::optional<Color> outline;
    // Cuts the layer out of those before it; paints only where those before it are.
    bool erases = false;
    bool inside = false;
};

class Sprite {
public:
    static void Describe(Fields<Sprite>& fields);

    Sprite(const Json& content, const std::string& path);

    // The last part of its path.
    const std::string& Name() const { return _name; }
    Vec2 NativeSize() const { return _size; }
    // How much of each side keeps its size while the middle stretches; zero when all of it scales.
    Vec2 Slice() const { return _slice; }
    bool IsSliced() const { return _slice != Vec2(0); }
    // How far shadows and the like reach beyond the native size.
    float Overhang() const { return _overhang; }
    const std::vector<SpriteLayer>& Layers() const { return _layers; }
    // The same for all sprites that look the same.
    size_t Key() const { return _key; }

private:
    std::string _name;
    Vec2 _size{100};
    Vec2 _slice{0};
    float _overhang = 0;
    std::vector<SpriteLayer> _layers;
    size_t _key;
};

}  // namespace marrowfen
