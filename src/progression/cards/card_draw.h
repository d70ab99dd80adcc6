// Drawing cards from a box, and holding them for the player until they are turned over.
#pragma once

#include <vector>

#include "core/events/card_payloads.h"

namespace marrowfen {

struct CardBoxConfig;

namespace CardSystem {

using CardList = std::vector<CardConfig>;

// The table's cards of one rarity, in its order.
CardList GetCardConfigs(CardRarity type);
// One card of the rarity, by weight.
CardConfig GetCard(CardRarity type);
// One opening's cards, with the box's odds and guarantees, in random order.
CardList DrawCards(const CardBoxConfig& box);

// The cards are paid for: they reach the save even if the game is left before they are turned.
void OweCards(CardList cards);
// Credits the cards, unless leaving the game has done so already, and tells what became of each.
std::vector<CardItemStruct> CollectCards(const CardList& cards);

}  // namespace CardSystem
}  // namespace marrowfen
