/*
 * Draws the cards of an opened box and credits them to the save as chips. DrawCards settles the
 * rarities first and then picks a card for each. OweCards registers the crediting as a payment
 * still due, and CollectCards settles it when the cards are turned; the two share one Opening,
 * which holds the latest box until then.
 */
#include "progression/cards/card_draw.h"

#include <algorithm>
#include <numeric>

#include "core/global.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "data/owed_rewards.h"

namespace marrowfen::CardSystem {
namespace {

// A box that is paid for, and whose cards are not turned yet.
struct Opening {
    CardList cards;
    Payment credit;
    std::shared_ptr<std::vector<CardItemStruct>> results;
};

// Each weight takes its stretch of the roll: with weights 70, 25 and 5, a roll of 80 goes to 10,
// then to -15, and picks index 1. A weight of 0 is never picked.
size_t PickByWeight(const std::vector<int>& weights) {
    int roll = Rng().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        roll -= weights[i];
        if (roll < 0) {
            return i;
        }
    }
    Fail("there is nothing to draw from");
}

// Raises normal slots, from the first on, until there are `count` of the rarity.
void Guarantee(std::vector<CardRarity>& slots, CardRarity rarity, int count) {
    // Negative when the draw gave more than the guarantee; then no slot changes.
    auto missing = count - std::ranges::count(slots, rarity);
    for (CardRarity& slot : slots) {
        if (missing > 0 && slot == CardRarity::Normal) {
            slot = rarity;
            --missing;
        }
    }
}

CardItemStruct Credit(int id, int chips) {
    auto& owned = GameDataManager::instance().GetData().CardSaveDic;
    const CardData before = owned[id];
    AddChips(id, chips);
    const CardData after = owned.at(id);
    return {.id = id,
            .lastChipCount = before.curChip,
            .curChipCount = after.curChip,
            .chipAddCount = chips,
            .lvAdd = after.curLv - before.curLv};
}

std::vector<CardItemStruct> Credit(const CardList& cards) {
    OrderedMap<int, int> chipsById;
    for (const CardConfig& card : cards) {
        // One chip for each copy: ids 7, 3, 7 make two results, with two chips for 7 and one for
        // 3.
        ++chipsById[card.id];
    }
    std::vector<CardItemStruct> results;
    for (const auto& [id, chips] : chipsById) {
        results.push_back(Credit(id, chips));
    }
    return results;
}

}  // namespace

CardList GetCardConfigs(CardRarity type) {
    CardList cards;
    for (const auto& [id, card] : GameConfigManager::instance().CardConfigDic()) {
        if (card.type == type) {
            cards.push_back(card);
        }
    }
    return cards;
}

CardConfig GetCard(CardRarity type) {
    const CardList cards = GetCardConfigs(type);
    std::vector<int> weights(cards.size());
    std::ranges::transform(cards, weights.begin(), &CardConfig::probWeight);
    return cards[PickByWeight(weights)];
}

CardList DrawCards(const CardBoxConfig& box) {
    std::vector<CardRarity> slots(box.totalCount);
    std::ranges::generate(slots,
                          [&box] { return static_cast<CardRarity>(PickByWeight(box.odds)); });
    // Guarantees raise normal slots alone, so the epic one leaves the rare ones standing.
    Guarantee(slots, CardRarity::Rare, box.xiYouCount);
    Guarantee(slots, CardRarity::Epic, box.shiShiCount);
    CardList cards(slots.size());
    std::ranges::transform(slots, cards.begin(), GetCard);
    // Guarantee works from the front, so without this the raised slots would tend to come first.
    Global::Shuffle(cards);
    return cards;
}

void OweCards(CardList cards) {
    // Shared with the payment, so the results can be read here even if it ran elsewhere.
    auto results = std::make_shared<std::vector<CardItemStruct>>();
    Payment credit = Owe([cards, results] { *results = Credit(cards); });
    Shared<Opening>() = {std::move(cards), std::move(credit), std::move(results)};
}

std::vector<CardItemStruct> CollectCards(const CardList& cards) {
    // Taking the opening out makes it good for one collection; the same cards collected again
    // would be credited anew.
    const Opening opening = std::exchange(Shared<Opening>(), {});
    if (!opening.credit ||
        !std::ranges::equal(cards, opening.cards, {}, &CardConfig::id, &CardConfig::id)) {
        return Credit(cards);
    }
    opening.credit();
    return *opening.results;
}

}  // namespace marrowfen::CardSystem
