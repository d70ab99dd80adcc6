/*
 * Offers AniEvent to be called by name from data, and runs the action set at that moment, if there
 * is one.
 */
#include "progression/cards/ani_event_call_back.h"

#include "engine/content/fields.h"

namespace marrowfen {

void AniEventCallBack::Describe(Fields<AniEventCallBack>& fields) {
    fields.Action("AniEvent", &AniEventCallBack::AniEvent);
}
MARROWFEN_COMPONENT(AniEventCallBack);

void AniEventCallBack::AniEvent() const {
    if (action) {
        action();
    }
}

}  // namespace marrowfen
