/*
 * Moves the hand and the spotlight to a target that may itself be moving. PointAt stores a
 * function that yields the target's box, and a tween advances the share travelled from 0 to 1.
 * Pose runs on each late frame, asks for the box afresh and places both parts by that share. When
 * the travel ends, Bob takes over the movement.
 */
#include "progression/tutorial/guide_finger.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/runtime.h"
#include "engine/widgets/widget_tweens.h"

namespace marrowfen {
namespace {

constexpr float kTravelSeconds = 0.5F;
constexpr float kBobSeconds = 0.5F;
const Vec2 kBob{20, -20};
// Beyond these shares of the screen, the hand comes from the other side so as to stay in view.
constexpr float kRightPart = 0.7F;
constexpr float kLowerPart = 0.3F;
// How much larger than its target the spotlight begins and ends, in layout units.
constexpr float kWideMargin = 420;
constexpr float kCloseMargin = 44;

// The roll depends on the point's share of the screen. At (0.5, 0.5) it is 0, at (0.8, 0.5) it is
// -90, at (0.5, 0.2) it is 90 and at (0.8, 0.2) it is 180.
float RollAt(Vec2 screenPoint) {
    const Vec2 viewport = screenPoint / Runtime::Current().ScreenSize();
    if (viewport.y <= kLowerPart) {
        return viewport.x <= kRightPart ? 90 : 180;
    }
    return viewport.x <= kRightPart ? 0 : -90;
}

}  // namespace

void GuideFinger::Describe(Fields<GuideFinger>& fields) {
    fields.Field("hand", &GuideFinger::_hand).Field("spotlight", &GuideFinger::_spotlight);
}
MARROWFEN_COMPONENT(GuideFinger);

void GuideFinger::PointAt(std::function<Box2()> target) {
    _target = std::move(target);
    const Vec2 end = TargetOnPanel().Center();
    Log::Info("手指移动位置:({}, {})", end.x, end.y);
    // The travel begins wherever the finger was left, and Pose blends from this point to the
    // target.
    _start = GetNode().Get<Rect>().AnchoredPosition();
    // Bobbing may have stopped midway and left the hand off its node.
    _hand->SetAnchoredPosition(Vec2(0));
    GetNode().SetLocalRotation(FromEuler({0, 0, RollAt(_target().Center())}));
    GetNode().SetActive(true);
    _spotlight->GetNode().SetActive(true);
    _movement = Tween::Over(kTravelSeconds, [this](float share) {
                    _travelled = share;
                }).ThenCall([this] {
                      Bob();
                  }).Play(*this);
    Pose();
}

void GuideFinger::Hide() {
    _movement.Stop();
    // Keeps isFingerMoveEnd false until the next travel has ended.
    _travelled = 0;
    GetNode().SetActive(false);
    _spotlight->GetNode().SetActive(false);
}

void GuideFinger::Bob() {
    // Uses the same handle as the travel, so Hide stops whichever of the two is playing.
    _movement = Slide(*_hand, kBob, kBobSeconds).Eased(Ease::OutSine).BackAndForth().Play(*this);
}

Box2 GuideFinger::TargetOnPanel() const {
    const Rect& panel = GetNode().Parent()->Get<Rect>();
    const Box2 box = _target();
    return {panel.ScreenToLocal(box.min), panel.ScreenToLocal(box.max)};
}

void GuideFinger::Pose() const {
    const Box2 box = TargetOnPanel();
    GetNode().Get<Rect>().SetAnchoredPosition(glm::mix(_start, box.Center(), _travelled));
    _spotlight->SetAnchoredPosition(box.Center());
    // The margin shrinks as the finger travels: at half way it is (420 + 44) / 2 = 232 units, with
    // the spotlight at half its opacity.
    _spotlight->SetSize(box.Size() + glm::mix(kWideMargin, kCloseMargin, _travelled));
    _spotlight->SetAlpha(_travelled);
}

}  // namespace marrowfen
