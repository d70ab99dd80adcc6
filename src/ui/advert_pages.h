// How the interface's buttons open the advert pop-up. Its pages are in the order of the main
// screen's advert buttons.
#pragma once

#include "core/constants/kinds.h"

namespace marrowfen {

int AdvertPageOf(AdsBehaviourTypeEnum kind);
// With the reward factor of the page's advert location.
void ShowAdvertPage(int page);

}  // namespace marrowfen
