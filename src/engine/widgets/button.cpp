/*
 * Describes the button's label and click signal to content, after the fields inherited from
 * Control.
 */
#include "engine/widgets/button.h"

#include "engine/content/fields.h"

namespace marrowfen {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Field("label", &Button::_label).Field("onClick", &Button::onClick);
}
MARROWFEN_COMPONENT(Button);

}  // namespace marrowfen
