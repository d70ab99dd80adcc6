// A Rect makes its node part of the interface: a rectangle anchored in its parent's, in layout
// units with y up. It sets the node's local x and y; the node's scale and roll act about the pivot.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/box2.h"

namespace marrowfen {

class Widget;

// Which sides of a rectangle follow what it holds (its text, or its layout's children).
enum class Fit { None, Width, Height, Both };

class Rect final : public Component {
public:
    static void Describe(Fields<Rect>& fields);

    // The pivot's offset from the anchors. A parent's layout overrides it.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    // What is added to the span between the anchors: the size itself, when they coincide.
    void SetSize(Vec2 size);

    // These lay out whatever has changed first, so they are never a frame behind.
    Vec2 Size() const;
    // In pixels from the bottom left, as a camera gives them.
    Box2 ScreenBox() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    // Multiplies the opacity of everything on and below this node.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // A mask: what lies below this node is cut off at its edges.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    // When false, taps pass through everything on and below this node.
    bool TakesTaps() const { return _takesTaps; }

    // For widgets.
    void MarkDirty();
    // The size this rectangle takes when it is offered `room`.
    Vec2 Measure(Vec2 room) const;
    bool FitsContent() const { return _fit != Fit::None; }
    Vec2 OwnSize() const { return _size; }
    float Grow() const { return _grow; }
    bool Floats() const { return _floats; }
    const std::vector<Widget*>& Widgets() const { return _widgets; }
    Rect* ParentRect() const;
    // Those of the node's active children, in drawing order.
    std::vector<Rect*> ChildRects() const;
    void PlaceInLayout(Rect& arranger, const Box2& boxInParent);
    void PlaceByAnchors();
    // About the pivot, as it was last laid out.
    Box2 PlacedBox() const { return {-_pivot * _placedSize, (1.0F - _pivot) * _placedSize}; }

private:
    friend class Interface;
    friend class Widget;

    void OnCreate() override { MarkDirty(); }
    void OnActivate() override { MarkDirty(); }
    void OnDeactivate() override { MarkDirty(); }
    void OnRearranged() override;

    bool IsArrangedByParent() const;
    void Place(Vec2 pivotInParent, Vec2 size);
    Box2 ParentBox() const;
    Vec2 PivotIn(const Box2& parent) const;

    // Shares of the parent's rectangle, from its lower left corner.
    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _position{0};
    Vec2 _size{0};
    Fit _fit = Fit::None;
    // In a stack: its share of the length that the others leave.
    float _grow = 0;
    // Keeps to its anchors although its parent has a layout.
    bool _floats = false;
    float _alpha = 1;
    bool _clips = false;
    bool _takesTaps = true;

    Vec2 _placedSize{0};
    bool _isDirty = false;
    // The parent whose layout placed it last.
    Ref<Rect> _arranger;
    // They share this node, and so this component's life.
    std::vector<Widget*> _widgets;
};

}  // namespace marrowfen
