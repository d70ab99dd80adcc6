/*
 * Joins the formulas on earnings and times to the running campus, taking buffs and staff from
 * GameManager, and records and cards from the data layer. Any uid inside a room finds that room's
 * building, so an item's uid serves as well as the room's own.
 */
#include "world/world_economy.h"

#include <algorithm>

#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// Gives the neutral 1 without a buff, so that callers can multiply or divide by it.
float BuffFactor(Uid roomUid, SpecialAwardType type) {
    const Building& building = GameManager::GetInstance().GetRoom(roomUid).Parent();
    return building.HasBuff(type) ? building.BuffValue : 1;
}

}  // namespace

float Global::MoneyAddition(Uid roomUid) {
    if (!IsRoom(roomUid)) {
        return 1;
    }
    // The room's id, unlike its uid, selects the overload for the cards' factor, so this does not
    // call itself.
    return MoneyAddition(GameManager::GetInstance().GetRoom(roomUid).id) *
           BuffFactor(roomUid, SpecialAwardType::MoneyBuff);
}

float GetItemCheckTime(const Item& item) {
    GameDataManager& data = GameDataManager::instance();
    const ItemData& record = data.GetItemData(item.Uid);
    return GameConfigManager::instance().GetItemCheckTime(record, *data.GetRoomData(item.Uid),
                                                          item.Lv);
}

// A speed factor divides: 6 seconds at a factor of 2 become 3.
float GetItemCheckTime(Uid itemUid) {
    return GetItemCheckTime(GameManager::GetInstance().GetItem(itemUid)) / TimeAddition(itemUid);
}

float TimeAddition(Uid roomUid) {
    return Global::IsRoom(roomUid) ? BuffFactor(roomUid, SpecialAwardType::TimeBuff) : 1;
}

float WorldCampusLink::GetSumEarnAllMap() const {
    return TimeManager::GetSumEarnAllMap();
}

bool WorldCampusLink::IsStaffed(Uid itemUid, RoleID role) const {
    return std::ranges::any_of(
        GameManager::GetInstance().RolesOf(role),
        [itemUid](const auto& worker) { return worker->IsStaffing(itemUid); });
}

}  // namespace marrowfen
