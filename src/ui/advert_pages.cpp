/*
 * Turns an advert's kind into its page, 0 for kinds without a case here, and opens a page by
 * broadcasting an event.
 */
#include "ui/advert_pages.h"

#include "core/events/event_manager.h"

namespace marrowfen {

int AdvertPageOf(AdsBehaviourTypeEnum kind) {
    if (kind == AdsBehaviourTypeEnum::Car) {
        return 2;
    }
    return kind == AdsBehaviourTypeEnum::LackMoney ? 1 : 0;
}

void ShowAdvertPage(int page) {
    EventManager::OnShowADUI().BroadCastEvent(page, 1);
}

}  // namespace marrowfen
