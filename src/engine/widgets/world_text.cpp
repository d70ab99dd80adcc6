/*
 * Lays out a sign once at a fixed type size and leaves its real size to the matrix. PaintMatrix
 * and Paint share the block, which lasts until SetText drops it; a change of size or width needs
 * no new layout.
 */
#include "engine/widgets/world_text.h"

#include "engine/content/fields.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/painter.h"

namespace marrowfen {
namespace {

// The text is set at this size and then scaled into the world.
constexpr float kTypeSize = 32;
constexpr float kOutline = 3;

}  // namespace

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Field("text", &WorldText::_text).Field("size", &WorldText::_size);
    fields.Field("maxWidth", &WorldText::_maxWidth).Field("color", &WorldText::_color);
    fields.Field("outlineColor", &WorldText::_outlineColor);
}
MARROWFEN_COMPONENT(WorldText);

void WorldText::OnCreate() {
    Shared<Interface>().worldTexts.Add(*this);
}

void WorldText::SetText(std::string text) {
    _text = std::move(text);
    _block.reset();
}

const TextBlock& WorldText::Block() const {
    if (!_block) {
        _block = LayOutText(_text, {.size = kTypeSize}, {});
    }
    return *_block;
}

Mat4 WorldText::PaintMatrix() const {
    float scale = _size / kTypeSize;
    // At size 2 the scale is 2 / 32, so a block 320 wide takes 20 units. With a greatest width of
    // 10 the scale becomes 10 / 320, and the height halves too.
    if (_maxWidth && Block().size.x * scale > *_maxWidth) {
        scale = *_maxWidth / Block().size.x;
    }
    return GetNode().WorldMatrix() * Compose(Vec3(0), kNoRotation, Vec3(scale));
}

void WorldText::Paint(Painter& painter) const {
    const TextBlock& block = Block();
    const Pen pen{.color = _color,
                  .outline = _outlineColor ? kOutline : 0,
                  .outlineColor = _outlineColor.value_or(Color())};
    // The text starts at its upper left corner, half the width left and half the height up, which
    // centres it on the node.
    painter.DrawText(block, block.size * Vec2(-0.5F, 0.5F), pen, block.glyphs.size());
}

}  // namespace marrowfen
