/*
 * Works out what one item gives now and at its next level, and the price of getting there, from
 * the level in the room's record and the configuration tables. ItemOffer::Of builds the item's own
 * figures; RoomFigures takes the room's totals and borrows only the gains from that offer. Nothing
 * is stored, so an offer is out of date once the level changes.
 */
#include "ui/drawer/item_offer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/global.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"

namespace marrowfen {
namespace {

using Row = UIStudentProperty;

// Each campus's items cost this many times those of the one before.
constexpr double kCampusCostFactor = 1.5;

Row RowOf(StudentPropertyName need) {
    // In the order of StudentPropertyName.
    constexpr std::array kRows{Row::Clean, Row::Food, Row::Mood, Row::Health, Row::Study};
    if (ToInt(need) >= 0 && ToInt(need) < kStudentPropertyCount) {
        return kRows.at(static_cast<size_t>(need));
    }
    // Default passes quietly; anything else out of range is logged. Both end in Row::Default,
    // which ItemOffer::Of leaves out of its figures.
    if (need != StudentPropertyName::Default) {
        Log::Error("出现了意想不到的属性:{}", ToInt(need));
    }
    return Row::Default;
}

// Of the last level, for an item that is there already.
float getNextItemCost(const ItemData& item, const ItemConfig& config) {
    const auto topLevel = static_cast<int>(config.datachangearray.size());
    return config.Level(std::min(item.Lv + 1, topLevel)).cost;
}

float AdditionCost(RoomType roomType) {
    // The first campus has the exponent 0 and so the factor 1; the third pays 1.5 * 1.5 = 2.25
    // times as much.
    const auto campus =
        static_cast<float>(std::pow(kCampusCostFactor, ToInt(Global::curMapID()) - 1));
    return CardSystem::GetCost(CardSystem::CardCostType::LvUpItem, ToInt(roomType)) * campus;
}

float AdditionProperty(RoomType roomType, StudentPropertyName need) {
    const CardSystem::CardProperty bonus = CardSystem::GetProperty(roomType);
    return bonus.name == need ? bonus.value : 0;
}

}  // namespace

ItemOffer ItemOffer::Of(const RoomData& room, int itemIndex) {
    const GameConfigManager& tables = GameConfigManager::instance();
    const auto index = static_cast<size_t>(itemIndex);
    const ItemData& item = room.items.at(index);
    const ItemConfig& config =
        tables.ItemConfig().at(tables.RoomConfig().at(room.id).itemIDs.at(index));
    ItemOffer offer{item.Lv, static_cast<int>(config.datachangearray.size())};

    // An item that is not bought shows its first level's figures, and none of them as a gain.
    const int nextLevel = std::min(offer.level + 1, offer.topLevel);
    const ItemDetailConfig& current = config.Level(std::max(offer.level, 1));
    const ItemDetailConfig& next = config.Level(nextLevel);
    offer.price = getNextItemCost(item, config) * AdditionCost(tables.GetRoomType(room.id));

    // Money is the exception: an item not bought earns 0 now, so its whole first-level earning
    // counts as gain. With 5 at level 1 that gives {0, 5}; going from 8 at level 2 to 11 at level
    // 3 gives {8, 3}.
    const float earning = offer.IsBought() ? current.price : 0;
    offer.figures[Row::Money] = {earning, next.price - earning};
    if (const float time = tables.GetItemCheckTime(item, room, offer.level); time != 0) {
        const float nextTime =
            offer.IsBought() ? tables.GetItemCheckTime(item, room, nextLevel) : time;
        offer.figures[Row::Time] = {time, nextTime - time};
    }
    for (size_t i = 0; i < current.valueIds.size(); ++i) {
        if (const Row row = RowOf(current.valueIds[i]); row != Row::Default) {
            const float value = current.values.at(i);
            // The next level's values are matched by position, so they must follow the order of
            // this level's ids. A drop is shown as no gain.
            offer.figures[row] = {value, std::max(0.0F, next.values.at(i) - value)};
        }
    }
    return offer;
}

Figures RoomFigures(const RoomData& room, const ItemOffer& offer) {
    const RoomType roomType = GameConfigManager::instance().GetRoomType(room.id);
    Figures figures{{Row::Money, {GameDataManager::GetRoomEarn(room)}}};
    for (const auto& [need, total] : GameDataManager::GetRoomTotalItemValue(room, 0)) {
        figures[RowOf(need)].value = total + AdditionProperty(roomType, need);
    }
    for (auto& [row, figure] : figures) {
        // Rows that only the offer has are not added, so Time, which RowOf never returns, stays
        // out of the room's figures.
        if (const auto offered = offer.figures.find(row); offered != offer.figures.end()) {
            figure.gain = offered->second.gain;
        }
    }
    return figures;
}

}  // namespace marrowfen
