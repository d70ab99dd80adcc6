/*
 * Drives a panel between hidden and shown with one share, which runs from 0 to 1 and which a
 * subclass's Pose turns into looks. Show and Hide both go through Travel, which sets the state,
 * tweens the share and signals the start. Arrive settles the state when the tween ends or an
 * instant call cuts it short.
 */
#include "engine/widgets/panel.h"

#include "engine/content/fields.h"

namespace marrowfen {

void Panel::Describe(Fields<Panel>& fields) {
    fields.Field("seconds", &Panel::_seconds);
    fields.Field("onShowStart", &Panel::onShowStart).Field("onShowFinish", &Panel::onShowFinish);
    fields.Field("onHideFinish", &Panel::onHideFinish);
    fields.Action("HidePanel", &Panel::HideAnimated);
}
MARROWFEN_COMPONENT(ViewPanel);

void Panel::OnCreate() {
    Widget::OnCreate();
    if (name.empty()) {
        name = GetNode().Name();
    }
    _share = IsOpen() ? 1 : 0;
}

void Panel::Show(bool instant) {
    Travel(State::Showing, instant);
}

void Panel::Hide(bool instant) {
    Travel(State::Hiding, instant);
}

void Panel::Travel(State state, bool instant) {
    const bool opens = state == State::Showing;
    if (IsOpen() != opens) {
        _state = state;
        // The state is set before this, since a Pose may depend on the direction. The tween then
        // sets out from the present share: a panel turned round at 0.4 hides from 0.4, not from 1.
        Pose(_share);
        const auto pose = [this](float share) { Pose(_share = share); };
        _travel.Stop();
        _travel = Tween::To([this] { return _share; }, pose, opens ? 1.0F : 0.0F, _seconds)
                      .Eased(Ease::Linear)
                      .ThenCall([this] { Arrive(); })
                      .Play(*this);
        (opens ? onShowStart : onHideStart).Emit();
    }
    // A listener may have turned it round.
    if (instant && _state == state) {
        _travel.Stop();
        Pose(_share = opens ? 1 : 0);
        Arrive();
    }
}

void Panel::Arrive() {
    if (IsOpen()) {
        _state = State::Shown;
        onShowFinish.Emit();
    } else {
        _state = State::Hidden;
        onHideFinish.Emit();
        OnHidden();
    }
}

}  // namespace marrowfen
