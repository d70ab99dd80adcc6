/*
 * Builds tweens that read and write a widget through a Ref, so they may outlive it. Change is the
 * common base for positions and bar values; TypeOut drives a text's revealed share instead.
 */
#include "engine/widgets/widget_tweens.h"

#include "engine/widgets/progress_bar.h"

namespace marrowfen {
namespace {

template <class Target, class Get, class Set, class Value>
Tween Change(Target& target, Get get, Set set, Value end, float seconds) {
    const Ref<Target> held(&target);
    // With the widget gone, the end value stands in for the current one, and writing does nothing.
    const auto read = [=] { return held ? std::invoke(get, *held) : end; };
    const auto write = [=](Value value) {
        if (held) {
            std::invoke(set, *held, value);
        }
    };
    return Tween::To(read, write, end, seconds);
}

Tween SlideAlong(int axis, Rect& rect, float end, float seconds) {
    const auto get = [axis](const Rect& slid) { return slid.AnchoredPosition()[axis]; };
    const auto set = [axis](Rect& slid, float value) {
        // Reads the position afresh at each step and replaces one part, so tweens along x and y
        // can run together.
        Vec2 position = slid.AnchoredPosition();
        position[axis] = value;
        slid.SetAnchoredPosition(position);
    };
    return Change(rect, get, set, end, seconds);
}

}  // namespace

Tween Slide(Rect& rect, Vec2 position, float seconds) {
    return Change(rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, position, seconds);
}

Tween SlideX(Rect& rect, float x, float seconds) {
    return SlideAlong(0, rect, x, seconds);
}

Tween SlideY(Rect& rect, float y, float seconds) {
    return SlideAlong(1, rect, y, seconds);
}

Tween FillTo(ProgressBar& bar, float value, float seconds) {
    return Change(bar, &ProgressBar::Value, &ProgressBar::SetValueAtOnce, value, seconds);
}

Tween TypeOut(Text& text, std::string content, float seconds) {
    const auto reveal = [typed = Ref(&text), content = std::move(content)](float share) {
        if (typed) {
            // This must come before SetRevealed, as it resets the share to 1. Repeating the same
            // content keeps the layout.
            typed->SetText(content);
            typed->SetRevealed(share);
        }
    };
    // Linear easing makes the pace of the letters even.
    return Tween::Over(seconds, reveal).Eased(Ease::Linear);
}

}  // namespace marrowfen
