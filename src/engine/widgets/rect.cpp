/*
 * Places each rectangle within its parent's and puts the work off until a size or position is
 * asked for or the interface lays out. A change calls MarkDirty, which enrols the rectangle to be
 * placed again with the shared Interface. PlaceByAnchors and PlaceInLayout work out a pivot and a
 * size, and Place applies them and goes on down to the children.
 */
#include "engine/widgets/rect.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/widget.h"

namespace marrowfen {

void Rect::Describe(Fields<Rect>& fields) {
    fields.Field("anchorMin", &Rect::_anchorMin).Field("anchorMax", &Rect::_anchorMax);
    fields.Field("pivot", &Rect::_pivot).Field("at", &Rect::_position).Field("size", &Rect::_size);
    fields.Field("fit", &Rect::_fit).Field("grow", &Rect::_grow).Field("floats", &Rect::_floats);
    fields.Field("alpha", &Rect::_alpha).Field("clips", &Rect::_clips);
    fields.Field("takesTaps", &Rect::_takesTaps);
}
MARROWFEN_COMPONENT(Rect);

void Rect::SetAnchoredPosition(Vec2 position) {
    _position = position;
    // Moving changes nothing below, so it needs no new layout.
    if (!IsArrangedByParent()) {
        Node& node = GetNode();
        node.SetLocalPosition({PivotIn(ParentBox()), node.LocalPosition().z});
    }
}

void Rect::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) {
        MarkDirty();
    }
}

Vec2 Rect::Size() const {
    Shared<Interface>().LayOut();
    return _placedSize;
}

Box2 Rect::ScreenBox() const {
    Shared<Interface>().LayOut();
    return PlacedBox().Transformed(GetNode().WorldMatrix());
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
    Shared<Interface>().LayOut();
    return GetNode().ToLocal({screenPoint, 0});
}

// Climbs while a parent's layout arranges this rectangle, because a change here can move its
// siblings as well. The flag enrols the topmost one just once until Place clears it.
void Rect::MarkDirty() {
    if (IsArrangedByParent()) {
        ParentRect()->MarkDirty();
    } else if (!std::exchange(_isDirty, true)) {
        Shared<Interface>().AwaitLayout(*this);
    }
}

void Rect::OnRearranged() {
    // MarkDirty climbs through the present parent only, so the one whose layout placed this
    // rectangle last is told separately.
    if (_arranger) {
        _arranger->MarkDirty();
    }
    MarkDirty();
}

// The first widget that reports a content size decides; without one the room is taken whole. Only
// Fit::Height hands the widget a fixed width. Offered 300 by 50, with content of 280 by 120,
// Fit::Height gives 300 by 120.
Vec2 Rect::Measure(Vec2 room) const {
    if (_fit == Fit::None) {
        return room;
    }
    const std::optional<float> width = _fit == Fit::Height ? std::optional(room.x) : std::nullopt;
    for (const Widget* widget : _widgets) {
        if (const std::optional<Vec2> content = widget->ContentSize(width)) {
            return {_fit == Fit::Height ? room.x : content->x,
                    _fit == Fit::Width ? room.y : content->y};
        }
    }
    return room;
}

Rect* Rect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->TryGet<Rect>() : nullptr;
}

std::vector<Rect*> Rect::ChildRects() const {
    std::vector<Rect*> rects;
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (Rect* rect = child.IsActiveSelf() ? child.TryGet<Rect>() : nullptr) {
            rects.push_back(rect);
        }
    }
    return rects;
}

bool Rect::IsArrangedByParent() const {
    const Rect* parent = _floats ? nullptr : ParentRect();
    return parent && std::ranges::any_of(parent->_widgets, &Widget::ArrangesChildren);
}

Box2 Rect::ParentBox() const {
    const Rect* parent = ParentRect();
    return parent ? parent->PlacedBox() : Box2();
}

Vec2 Rect::PivotIn(const Box2& parent) const {
    // In a parent from -50 to 50, anchors 0 and 1, a pivot of 0.5 and a position of 10 put the
    // pivot at 10.
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot) + _position;
}

void Rect::PlaceByAnchors() {
    const Box2 parent = ParentBox();
    Place(PivotIn(parent), Measure(parent.Size() * (_anchorMax - _anchorMin) + _size));
}

void Rect::PlaceInLayout(Rect& arranger, const Box2& boxInParent) {
    _arranger = &arranger;
    Place(boxInParent.min + boxInParent.Size() * _pivot, boxInParent.Size());
}

void Rect::Place(Vec2 pivotInParent, Vec2 size) {
    _isDirty = false;
    // Must come before the widgets' Arrange, as PlacedBox() is worked out from it.
    _placedSize = size;
    Node& node = GetNode();
    node.SetLocalPosition({pivotInParent, node.LocalPosition().z});
    for (Widget* widget : _widgets) {
        widget->Arrange(PlacedBox());
    }
    for (Rect* child : ChildRects()) {
        // Children in a layout are left to the Arrange calls above; the others, floating ones
        // included, follow their own anchors.
        if (!child->IsArrangedByParent()) {
            child->PlaceByAnchors();
        }
    }
}

}  // namespace marrowfen
