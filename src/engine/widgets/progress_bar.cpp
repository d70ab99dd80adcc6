#include "engine/widgets/progress_bar.h"

#include "engine/content/fields.h"

namespace marrowfen {

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Field("value", &ProgressBar::_value).Field("max", &ProgressBar::_max);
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
    ShowShare(_value / _max);
}

void ProgressBar::SetValue(float value) {
    if (_seconds <= 0) {
        SetValueAtOnce(value);
        return;
    }
    value = glm::clamp(value, 0.0F, _max);
    if (std::exchange(_value, value) != value) {
        _travel.Stop();
        _travel = Tween::To([this] { return _fill->Fill(); },
                            [this](float share) { ShowShare(share); }, value / _max, _seconds)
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
