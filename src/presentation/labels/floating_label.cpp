/*
 * Registers the settings that labels share, and gives them a common rise and fade and a way to
 * name need icons.
 */
#include "presentation/labels/floating_label.h"

#include <cctype>

#include "engine/base/enum_names.h"
#include "engine/content/fields.h"
#include "engine/tween/ease.h"
#include "engine/widgets/rect.h"

namespace marrowfen {

void FloatingLabel::Describe(Fields<FloatingLabel>& fields) {
    fields.Field("leastScale", &FloatingLabel::_leastScale)
        .Field("footprint", &FloatingLabel::_footprint)
        .Field("widestView", &FloatingLabel::_widestView);
}

void FloatingLabel::FloatUp(Rect& amount, float height, float age) {
    // Three stages of 0.5 s: it rises until 0.5 s, holds until 1 s and fades by 1.5 s, being half
    // clear at 1.25 s.
    constexpr float kStage = kFloatSeconds / 3;
    amount.SetAnchoredPosition({0, height * Eased(Ease::OutQuad, Clamp01(age / kStage))});
    amount.SetAlpha(Clamp01((kFloatSeconds - age) / kStage));
}

std::string FloatingLabel::ChildName(StudentPropertyName need) {
    std::string name(EnumName(need));
    name.at(0) = static_cast<char>(std::tolower(name.at(0)));
    return name;
}

}  // namespace marrowfen
