// The base of the widgets that show something in a colour: Image and Text.
#pragma once

#include "engine/base/color.h"
#include "engine/widgets/widget.h"

namespace marrowfen {

class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A control's state multiplies the colour by this.
    void SetTint(Color tint) { _tint = tint; }
    // Shows it without its colours, as something missing or out of reach.
    bool IsGrey() const { return _isGrey; }
    void SetGrey(bool grey) { _isGrey = grey; }
    // Whether it keeps taps from what lies behind it, the world included. An image does.
    void SetCatchesTaps(bool catchesTaps) { _catchesTaps = catchesTaps; }

    bool CatchesTapAt(Vec2 point, const Box2& box) const override {
        return _catchesTaps && box.Contains(point);
    }

protected:
    Color Tint() const { return _tint; }

private:
    Color _color;
    Color _tint;
    bool _isGrey = false;
    bool _catchesTaps = false;
};

}  // namespace marrowfen
