/*
 * Reads a sprite and its layers from JSON and works out how far the drawing reaches past the
 * sprite's own size. The constructor fills the fields, fails unless both sides are positive, then
 * keeps the largest reach among the layers' Bounds. A sprite nested in a layer brings its own
 * overhang along.
 */
#include "engine/widgets/sprite.h"

#include "engine/content/fields.h"

namespace marrowfen {

void SpriteLayer::Describe(Fields<SpriteLayer>& fields) {
    using L = SpriteLayer;
    fields.Field("emoji", &L::emoji).Field("text", &L::text).Field("snapshot", &L::snapshot);
    fields.Field("sprite", &L::sprite).Field("shape", &L::shape);
    fields.Field("at", &L::at).Field("size", &L::size).Field("rotation", &L::rotation);
    fields.Field("radius", &L::radius).Field("points", &L::points);
    fields.Field("stroke", &L::stroke).Field("blur", &L::blur);
    fields.Field("color", &L::color)
        .Field("colorBelow", &L::colorBelow)
        .Field("outline", &L::outline);
    fields.Field("bleach", &L::bleach).Field("erases", &L::erases).Field("inside", &L::inside);
}

Box2 SpriteLayer::Bounds(Vec2 spriteSize) const {
    Box2 box = Box2::Around({0, 0}, size.value_or(spriteSize));
    if (!points.empty()) {
        box = {points.front(), points.front()};
        for (const Vec2 point : points) {
            box = box.Joined({point, point});
        }
        box = box.Grown(Vec2(radius.x));
    }
    if (sprite) {
        // The nested overhang is in that sprite's native units, so it is scaled to the box first.
        box = box.Grown(Vec2(sprite->Overhang() * ScaleToFit(sprite->NativeSize(), box.Size())));
    }
    // A blur of 4 and an outlined stroke of 3 add 5 on each side, before the box is turned and
    // moved.
    return box.Grown(Vec2(blur / 2 + (outline ? stroke : 0)))
        .Transformed(Compose({at, 0}, FromEuler({0, 0, rotation}), Vec3(1)));
}

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Field("size", &Sprite::_size).Field("slice", &Sprite::_slice);
    fields.Field("layers", &Sprite::_layers);
}

Sprite::Sprite(const Json& content, const std::string& path)
    : _name(path.substr(path.rfind('/') + 1)), _key(std::hash<std::string>()(content.Dump())) {
    ReadField(content, *this, {.source = path});
    if (_size.x <= 0 || _size.y <= 0) {
        Fail("a sprite of {} has no size", path);
    }
    for (const SpriteLayer& layer : _layers) {
        if (!layer.erases && !layer.inside) {
            const Box2 bounds = layer.Bounds(_size);
            // One figure serves all sides: in a sprite 100 wide, a layer reaching to x = -58 gives
            // 8.
            const Vec2 beyond = glm::max(bounds.max, -bounds.min) - _size / 2.0F;
            _overhang = glm::max(_overhang, glm::max(beyond.x, beyond.y));
        }
    }
}

}  // namespace marrowfen
