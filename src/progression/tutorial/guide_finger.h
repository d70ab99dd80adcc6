// The tutorial's pointing hand, and the spotlight that closes in on what it points at. It lives on
// the tutorial's canvas.
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/widgets/rect.h"

namespace marrowfen {

class GuideFinger final : public Component {
public:
    static void Describe(Fields<GuideFinger>& fields);

    // Travels to the box, which is in pixels, and keeps to it from then on.
    void PointAt(std::function<Box2()> target);
    void Hide();
    bool isFingerMoveEnd() const { return _travelled == 1; }

private:
    void OnLateFrame() override { Pose(); }
    void Pose() const;
    Box2 TargetOnPanel() const;
    void Bob();

    // It points up and to the left, with its tip at this node.
    Ref<Rect> _hand;
    Ref<Rect> _spotlight;

    std::function<Box2()> _target;
    Vec2 _start{0};
    float _travelled = 0;
    TweenHandle _movement;
};

}  // namespace marrowfen
