// A ScrollView lets a finger or the wheel move a tall content node up and down in its rectangle.
// The content glides on when let go, and springs back from beyond its ends.
#pragma once

#include "engine/widgets/widget.h"

namespace marrowfen {

class ScrollView final : public Widget {
public:
    static void Describe(Fields<ScrollView>& fields);

    // Hangs from the view's top edge; rows are made below it.
    Node& Content() const { return _content->GetNode(); }
    // 1 at the top, 0 at the bottom. Content that fits is always at the top.
    float Position() const;
    void SetPosition(float position);
    void SetScrolls(bool scrolls) { _scrolls = scrolls; }

    // For the interface; distances are layout units, upwards.
    bool CanScroll() const { return _scrolls && Range() > 0; }
    void Drag(float distance);
    void Release() { _isHeld = false; }
    void Nudge(float distance);
    bool CatchesTapAt(Vec2 point, const Box2& box) const override { return box.Contains(point); }

private:
    void OnFrame() override;
    float Range() const;
    float Offset() const { return _content->AnchoredPosition().y; }
    void SetOffset(float offset) const;

    Ref<Rect> _content;
    bool _scrolls = true;
    bool _isHeld = false;
    float _draggedThisFrame = 0;
    float _speed = 0;
};

}  // namespace marrowfen
