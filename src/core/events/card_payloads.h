// What the card pop-ups are asked to show: rows of the card table, and one card's progress. Both
// are plain values.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace marrowfen {

enum class CardRarity { Normal, Rare, Epic };

struct CardConfig {
    static void Describe(Fields<CardConfig>& fields);

    int id = 0;
    // The level at which the bonus stops growing; 0 for none.
    int maxLv = 0;
    CardRarity type = CardRarity::Normal;
    // Shown as they stand.
    std::string name;
    std::string des;
    std::string attributeIcon;
    // The bonus at level 1, and what each further level adds.
    float attributeBase = 0;
    float attributeAdd = 0;
    int chipFactor = 0;
    int probWeight = 0;
    // Which factor the card changes; data/card_factors.h has the encoding.
    std::string attributeType;
    std::string targetData;
};

struct CardItemStruct {
    // The tapped card, when one is shown in detail.
    Ref<Node> card;
    bool isShowMessage = false;
    bool isHad = false;
    int id = 0;
    // Chips before and after a draw, chips drawn and levels gained.
    int lastChipCount = 0;
    int curChipCount = 0;
    int chipAddCount = 0;
    int lvAdd = 0;
};

}  // namespace marrowfen
