#include "world/world_economy.h"

#include <algorithm>

#include "data/card_factors.h"
#include "data/config/campus_records.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

float BuffFactor(Uid roomUid, SpecialAwardType type) {
    const Building& building = GameManager::GetInstance().GetRoom(roomUid).Parent();
    return building.HasBuff(type) ? building.BuffValue : 1;
}

}  // namespace

float Global::MoneyAddition(Uid roomUid) {
    if (!IsRoom(roomUid)) {
        return 1;
    }
    return MoneyAddition(GameManager::GetInstance().GetRoom(roomUid).id) *
           BuffFactor(roomUid, SpecialAwardType::MoneyBuff);
}

float GetItemCheckTime(const Item& item) {
    float seconds = item.Row().Level(item.Lv).time;
    for (const Ref<Item>& other : item.Parent().items) {
        if (other != &item && other->Lv > 0 && other->Row().InteractsWith(item.id)) {
            seconds += other->Row().Level(other->Lv).time;
        }
    }
    return seconds;
}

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
