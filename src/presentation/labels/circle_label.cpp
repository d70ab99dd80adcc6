/*
 * Fills its ring in proportion to the age, over the request's duration.
 */
#include "presentation/labels/circle_label.h"

#include "engine/content/fields.h"
#include "engine/widgets/progress_bar.h"

namespace marrowfen {

void CircleLabel::Describe(Fields<CircleLabel>& fields) {
    fields.Inherit<FloatingLabel>();
    fields.Field("ring", &CircleLabel::_ring);
}
MARROWFEN_COMPONENT(CircleLabel);

void CircleLabel::SetAni(const ObjUIParameter& request) {
    _duration = request.Duration;
}

void CircleLabel::Show(float age) {
    // A duration of zero is never divided by, and shows a full ring.
    _ring->SetValueAtOnce(age < _duration ? age / _duration : 1);
}

}  // namespace marrowfen
