/*
 * Both parts of the placement carry the number of the box's advert type.
 */
#include "progression/cards/card_box_message.h"

#include "engine/content/fields.h"

namespace marrowfen {

MARROWFEN_COMPONENT(CardBoxMessage);

AdPlacement CardBoxMessage::Placement() const {
    return {ToInt(adType), fmt::format("物品_卡牌{}", ToInt(adType))};
}

}  // namespace marrowfen
