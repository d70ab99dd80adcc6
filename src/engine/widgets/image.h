// An Image shows a sprite in its rectangle, multiplied by its colour; without a sprite, a plain
// block of that colour.
#pragma once

#include <string_view>

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace marrowfen {

// How a fill amount below 1 uncovers an image: from the left, the top, or clockwise from
// twelve. A sliced sprite grows from the left as a whole, keeping its round end.
enum class FillMethod { Rightwards, Downwards, Clockwise };

class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Image() { SetCatchesTaps(true); }

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    // Fails when there is no such sprite.
    void LoadSprite(std::string_view path);
    // Gives the rectangle the sprite's own size, scaled down to the image's `maxSize` if it has
    // one.
    void SetNativeSize();

    float Fill() const { return _fill; }
    void SetFill(float amount) { _fill = Clamp01(amount); }

    void Paint(Painter& painter, const Box2& box) const override;

private:
    Asset<Sprite> _sprite;
    float _fill = 1;
    FillMethod _fillMethod = FillMethod::Rightwards;
    // A sprite that is not sliced keeps its proportions, unless it stretches.
    bool _stretches = false;
    std::optional<Vec2> _maxSize;
};

}  // namespace marrowfen
