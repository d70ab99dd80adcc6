/*
 * Shows a control's state as a tint on its target and a scale on its node, and passes taps on to
 * OnClicked. The tint and scale now on show are remembered, so a new tween carries on from
 * wherever an interrupted one stopped.
 */
#include "engine/widgets/control.h"

#include "engine/content/fields.h"
#include "engine/widgets/interface.h"

namespace marrowfen {
namespace {

constexpr float kFadeSeconds = 0.1F;
constexpr float kPressSeconds = 0.06F;
constexpr float kReboundSeconds = 0.18F;

}  // namespace

void ColorSet::Describe(Fields<ColorSet>& fields) {
    fields.Field("normal", &ColorSet::normal);
    fields.Field("pressed", &ColorSet::pressed).Field("selected", &ColorSet::selected);
    fields.Field("disabled", &ColorSet::disabled);
}

void Control::Describe(Fields<Control>& fields) {
    fields.Field("interactable", &Control::_interactable).Field("colors", &Control::_colors);
    fields.Field("target", &Control::_target).Field("pressScale", &Control::_pressScale);
}

void Control::OnCreate() {
    Widget::OnCreate();
    if (!_target) {
        _target = GetNode().TryGet<Graphic>();
    }
    ShowState(true);
}

void Control::OnDeactivate() {
    _isPressed = false;
    // Tweens run on while their owner is inactive, so this one must stop before the scale is
    // reset, or it would overwrite it.
    _press.Stop();
    ShowPress(1);
    ShowState(true);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        ShowState(false);
    }
}

void Control::SetColors(const ColorSet& colors) {
    if (std::exchange(_colors, colors) != colors) {
        ShowState(true);
    }
}

void Control::Click() {
    if (!_interactable) {
        return;
    }
    if (const auto& playSound = Shared<Interface>().clickSound) {
        Guarded("the click sound", playSound);
    }
    OnClicked();
}

void Control::SetPressed(bool pressed) {
    // A press on a control that is not interactable counts as a release.
    pressed = pressed && _interactable;
    if (std::exchange(_isPressed, pressed) == pressed) {
        return;
    }
    ShowState(false);
    _press.Stop();
    _press = Tween::To([this] { return _shownScale; }, [this](float scale) { ShowPress(scale); },
                       pressed ? _pressScale : 1, pressed ? kPressSeconds : kReboundSeconds)
                 .Eased(pressed ? Ease::OutQuad : Ease::OutBack)
                 .Play(*this);
}

// Multiplies by the change in scale, so the node keeps a scale of its own: 2 becomes 1.88 at 0.94,
// and 2 again at 1.
void Control::ShowPress(float scale) {
    Node& node = GetNode();
    node.SetLocalScale(node.LocalScale() * (scale / std::exchange(_shownScale, scale)));
}

// Disabled wins over pressed, and pressed over selected.
void Control::ShowState(bool instant) {
    Color tint = IsSelected() ? _colors.selected : _colors.normal;
    if (!_interactable) {
        tint = _colors.disabled;
    } else if (_isPressed) {
        tint = _colors.pressed;
    }
    const auto show = [this](Color shown) {
        _shownTint = shown;
        if (_target) {
            _target->SetTint(shown);
        }
    };
    // Stopped even for an instant change, since a running fade would paint over the new tint.
    _fade.Stop();
    if (instant) {
        show(tint);
    } else {
        _fade = Tween::To([this] { return _shownTint; }, show, tint, kFadeSeconds).Play(*this);
    }
}

Box2 Control::Reach(const Box2& box) const {
    // It shrinks while pressed, and must not slip from under the finger for that.
    return Box2::Around(box.Center(), glm::max(box.Size(), kLeastReach) / _shownScale);
}

bool Control::CatchesTapAt(Vec2 point, const Box2& box) const {
    return _catchesTaps && Reach(box).Contains(point);
}

}  // namespace marrowfen
