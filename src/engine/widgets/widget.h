// The base of the components that fill, arrange or operate their node's Rect.
#pragma once

#include <optional>

#include "engine/widgets/rect.h"

namespace marrowfen {

class Painter;

class Widget : public Component {
public:
    Rect& GetRect() const { return _rect ? *_rect : GetNode().Get<Rect>(); }

    // What the interface asks of a widget. Boxes are in the node's own units.
    virtual void Paint(Painter& /*painter*/, const Box2& /*box*/) const {}
    virtual bool CatchesTapAt(Vec2 /*point*/, const Box2& /*box*/) const { return false; }
    // Whether the node and all below it are neither drawn nor hit; only not hit.
    virtual bool HidesNode() const { return false; }
    virtual bool RefusesTaps() const { return false; }
    // The size of what it holds, within `width` when there is one.
    virtual std::optional<Vec2> ContentSize(std::optional<float> /*width*/) const { return {}; }
    virtual bool ArrangesChildren() const { return false; }
    virtual void Arrange(const Box2& /*box*/) {}

protected:
    // An override calls this first.
    void OnCreate() override;

private:
    Rect* _rect = nullptr;
};

}  // namespace marrowfen
