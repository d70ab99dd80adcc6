// A Button announces its taps.
#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace marrowfen {

class Button final : public Control {
public:
    static void Describe(Fields<Button>& fields);

    // The caption that content names as `label`; fails when there is none.
    Text& LabelText() const { return *_label; }
    void SetLabel(std::string text) const { _label->SetText(std::move(text)); }

    Signal<> onClick;

private:
    void OnClicked() override { onClick.Emit(); }

    Ref<Text> _label;
};

}  // namespace marrowfen
