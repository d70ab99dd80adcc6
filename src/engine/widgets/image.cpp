/*
 * Paints a plain block or a sprite through the Painter, and sizes the rectangle to the sprite on
 * request. The tint multiplies the colour only while painting, so the colour itself is kept.
 */
#include "engine/widgets/image.h"

#include "engine/content/fields.h"
#include "engine/widgets/painter.h"

namespace marrowfen {

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Field("sprite", &Image::_sprite).Field("stretches", &Image::_stretches);
    fields.Field("fill", &Image::_fill).Field("fillMethod", &Image::_fillMethod);
    fields.Field("maxSize", &Image::_maxSize);
}
MARROWFEN_COMPONENT(Image);

void Image::LoadSprite(std::string_view path) {
    _sprite = Resources::Load<Sprite>(path);
}

void Image::SetNativeSize() {
    if (_sprite) {
        const Vec2 size = _sprite->NativeSize();
        // Without a maxSize the size is fitted to itself, which gives 1. A sprite of 400 by 200
        // with a maxSize of 200 by 200 becomes 200 by 100.
        GetRect().SetSize(size * glm::min(1.0F, ScaleToFit(size, _maxSize.value_or(size))));
    }
}

void Image::Paint(Painter& painter, const Box2& box) const {
    const Brush brush{GetColor() * Tint(), IsGrey(), _fill, _fillMethod};
    if (!_sprite) {
        painter.DrawBlock(box, brush);
    } else if (_sprite->IsSliced() || _stretches) {
        painter.DrawSprite(*_sprite, box, brush);
    } else {
        const Vec2 size = _sprite->NativeSize();
        const Box2 fitted = Box2::Around(box.Center(), size * ScaleToFit(size, box.Size()));
        painter.DrawSprite(*_sprite, fitted, brush);
    }
}

}  // namespace marrowfen
