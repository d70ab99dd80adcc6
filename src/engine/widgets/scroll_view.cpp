/*
 * Scrolls by setting the content's anchored y, where 0 is the top and Range() the bottom. Drag
 * moves the content at once and adds up the frame's distance. OnFrame makes a speed of that while
 * the view is held, and after the release uses it to glide and spring back.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {
namespace {

// The share of a drag that counts beyond the ends.
constexpr float kOverdrag = 0.35F;
// Rates per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 20;
// Layout units, and layout units per second.
constexpr float kAtRestDistance = 0.2F;
constexpr float kAtRestSpeed = 8;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Field("content", &ScrollView::_content);
}
MARROWFEN_COMPONENT(ScrollView);

float ScrollView::Range() const {
    return glm::max(0.0F, _content->Size().y - GetRect().Size().y);
}

void ScrollView::SetOffset(float offset) const {
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
}

float ScrollView::Position() const {
    const float range = Range();
    // Content of 500 in a view of 200 has a range of 300, so an offset of 75 gives 0.75.
    return range > 0 ? 1 - Offset() / range : 1;
}

void ScrollView::SetPosition(float position) {
    _speed = 0;
    SetOffset((1 - Clamp01(position)) * Range());
}

void ScrollView::Drag(float distance) {
    _isHeld = true;
    _draggedThisFrame += distance;
    const bool isBeyond = Offset() < 0 || Offset() > Range();
    SetOffset(Offset() + distance * (isBeyond ? kOverdrag : 1));
}

void ScrollView::Nudge(float distance) {
    _speed = 0;
    SetOffset(glm::clamp(Offset() + distance, 0.0F, Range()));
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_isHeld && seconds > 0) {
        // A frame of 0.01 s takes the speed a fifth of the way to the drag's own. A finger that
        // rests before it lets go thus slows the glide.
        _speed = Lerp(_speed, dragged / seconds, kSpeedSmoothing * seconds);
    }
    if (_isHeld || (_speed == 0 && Offset() == 0)) {
        return;
    }
    const float moved = Offset() + _speed * seconds;
    const float within = glm::clamp(moved, 0.0F, Range());
    // The part beyond an end decays exponentially, whatever the frame rate: 20 units shrink to
    // about 10 in 0.05 s. The speed also dies faster out there.
    const float beyond = (moved - within) * std::exp(-kSpring * seconds);
    _speed *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(_speed) < kAtRestSpeed) {
        _speed = 0;
    }
    const float offset = within + (std::abs(beyond) < kAtRestDistance ? 0 : beyond);
    if (offset != Offset()) {
        SetOffset(offset);
    }
}

}  // namespace marrowfen
