/*
 * Lays out text for a rectangle and keeps the result until the room or the text changes. BlockIn
 * does that work, and painting, placing and the overflow test all go through it. ContentSize
 * bypasses it and measures at the full font size, since the rectangle may itself depend on the
 * answer.
 */
#include "engine/widgets/text.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/widgets/painter.h"

namespace marrowfen {
namespace {

// The air above and below a line may hang over the rectangle; only the letters must fit.
bool Spills(const TextBlock& block, const TextStyle& style, Vec2 room) {
    constexpr float kSlack = 0.5F;
    const float air = style.size * (style.lineHeight - 1);
    return block.size.x > room.x + kSlack || block.size.y - air > room.y + kSlack;
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Field("text", &Text::_text).Field("size", &Text::SetFontSize);
    fields.Field("minSize", &Text::_minSize).Field("bold", &Text::SetBold);
    fields.Field("align", &Text::SetAlign).Field("verticalAlign", &Text::_verticalAlign);
    fields.Field("wraps", &Text::_wraps);
    fields.Field("outline", &Text::_outline).Field("outlineColor", &Text::_outlineColor);
}
MARROWFEN_COMPONENT(Text);

void Text::SetText(std::string text) {
    // Even an unchanged text is shown in full again, so a partial reveal has to be set after this
    // call.
    _revealed = 1;
    if (text != _text) {
        _text = std::move(text);
        Changed();
    }
}

void Text::SetFontSize(float size) {
    _style.size = size;
    Changed();
}

void Text::Changed() {
    _blockRoom.reset();
    if (GetRect().FitsContent()) {
        GetRect().MarkDirty();
    }
}

const TextBlock& Text::BlockIn(Vec2 room) const {
    // Stores the new room while comparing it with the old. After Changed there is no old room, so
    // the comparison fails and the text is laid out afresh.
    if (std::exchange(_blockRoom, room) == room) {
        return _block;
    }
    const std::optional<float> width = _wraps ? std::optional(room.x) : std::nullopt;
    // Shrinks by one until the text fits or the least size is reached: from 22.5 with a least size
    // of 20 it tries 22.5, 21.5, 20.5 and 20.
    for (TextStyle style = _style;; style.size = glm::max(style.size - 1, _minSize)) {
        _block = LayOutText(_text, style, width);
        _spills = !_block.glyphs.empty() && Spills(_block, style, room);
        if (!_spills || style.size <= _minSize) {
            return _block;
        }
    }
}

bool Text::Overflows() const {
    BlockIn(GetRect().Size());
    return _spills;
}

std::optional<Vec2> Text::ContentSize(std::optional<float> width) const {
    return LayOutText(_text, _style, _wraps ? width : std::nullopt).size;
}

Box2 Text::LinesIn(const Box2& box) const {
    const Vec2 size = BlockIn(box.Size()).size;
    // The vertical share is turned round because y points up while alignment counts from the top.
    const Vec2 shares(AlignShare(_style.align), 1 - AlignShare(_verticalAlign));
    const Vec2 min = box.min + (box.Size() - size) * shares;
    return {min, min + size};
}

void Text::Paint(Painter& painter, const Box2& box) const {
    const TextBlock& block = BlockIn(box.Size());
    // Asks BlockIn for the same room again, which leaves the block held above untouched.
    const Box2 lines = LinesIn(box);
    const Vec2 corner(lines.min.x, lines.max.y);
    // Rounds down, so 10 glyphs at 0.35 show 3. The whole block is laid out regardless, which
    // keeps the letters in place.
    const float count = std::floor(static_cast<float>(block.glyphs.size()) * _revealed);
    painter.DrawText(block, corner, {GetColor(), Tint(), IsGrey(), _outline, _outlineColor},
                     static_cast<size_t>(count));
}

}  // namespace marrowfen
