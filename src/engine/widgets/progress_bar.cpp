/*
 * Turns a value into a share of the maximum and shows it as an image's fill. SetValue lets the
 * fill travel, SetValueAtOnce makes it jump, and both draw through ShowShare. The share kept is
 * the goal, not what is on screen.
 */
#include "engine/widgets/progress_bar.h"

#include "engine/content/fields.h"

namespace marrowfen {
namespace {

float ShareOf(float value, float max) {
    return max > 0 ? value / max : 0;
}

}  // namespace

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Field("max", &ProgressBar::_max);
    fields.Field("seconds", &ProgressBar::_seconds);
    fields.Field("fill", &ProgressBar::_fill).Field("percent", &ProgressBar::_percent);
}
MARROWFEN_COMPONENT(ProgressBar);

void ProgressBar::OnCreate() {
    Widget::OnCreate();
    SetValueAtOnce(_value);
}

void ProgressBar::SetValueAtOnce(float value) {
    _travel.Stop();
    _value = glm::clamp(value, 0.0F, _max);
    _share = ShareOf(_value, _max);
    ShowShare(_share);
}

void ProgressBar::SetValue(float value) {
    if (_seconds <= 0) {
        SetValueAtOnce(value);
        return;
    }
    _value = glm::clamp(value, 0.0F, _max);
    // With a maximum of 200, a value of 50 wants 0.25. Asking for the same share again leaves a
    // running tween alone.
    if (const float wanted = ShareOf(_value, _max); std::exchange(_share, wanted) != wanted) {
        _travel.Stop();
        // Starts from the fill on screen, so a new goal set midway causes no jump.
        _travel = Tween::To([this] { return _fill->Fill(); },
                            [this](float share) { ShowShare(share); }, wanted, _seconds)
                      .Play(*this);
    }
}

void ProgressBar::ShowShare(float share) const {
    _fill->SetFill(share);
    if (_percent) {
        _percent->SetText(fmt::format("{:.0f}%", share * 100));
    }
}

}  // namespace marrowfen
