/*
 * Writes the amount with a plus sign once per request, then leaves its whole movement to FloatUp.
 */
#include "presentation/labels/money_label.h"

#include "core/number_text.h"
#include "engine/content/fields.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"

namespace marrowfen {
namespace {

// Reached 0.5 s in; the amount then stays at this height while it waits and fades.
constexpr float kRise = 40;

}  // namespace

void MoneyLabel::Describe(Fields<MoneyLabel>& fields) {
    fields.Inherit<FloatingLabel>();
    fields.Field("text", &MoneyLabel::_text).Field("amount", &MoneyLabel::_amount);
}
MARROWFEN_COMPONENT(MoneyLabel);

void MoneyLabel::SetAni(const ObjUIParameter& request) {
    _text->SetText("+" + OneDecimal(request.As<MoneyNumParameter>().value));
}

void MoneyLabel::Show(float age) {
    FloatUp(*_amount, kRise, age);
}

}  // namespace marrowfen
