/*
 * Hands a tap, bound through the OnTap action, to the special events as the player's answer, and
 * logs it.
 */
#include "world/campus/tap_object.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "world/world_links.h"

namespace marrowfen {

void TapObject::Describe(Fields<TapObject>& fields) {
    fields.Action("OnTap", &TapObject::OnTap);
}
MARROWFEN_COMPONENT(TapObject);

void TapObject::OnTap() {
    Log::Info("被点击");
    SpecialEvents().Answer();
}

}  // namespace marrowfen
