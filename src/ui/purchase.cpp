/*
 * Builds the offer of a building or a room out of the config tables, the card factors and the
 * scene. Price and focus are worked out once, when the offer is made. The two callbacks look
 * things up by id each time they run, so an offer that has been held for a while still sees the
 * present state. Nothing is charged here: build only broadcasts the creation event.
 */
#include "ui/purchase.h"

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

using CardSystem::CardCostType;

// Serves both kinds of row. A cost of 200 with a card factor of 0.9 gives a price of 180. The
// picture and both callbacks are left for the caller to fill in.
template <class Row, class Placed>
Purchase Described(const Row& row, CardCostType costType, const Placed* placed) {
    return {.name = row.name,
            .description = row.des1,
            .properties = row.properties,
            .price = row.cost * CardSystem::GetCost(costType),
            .focus = placed ? std::optional(placed->FocusTransform->Position()) : std::nullopt};
}

}  // namespace

Purchase Purchase::OfBuilding(BuildingID bId, int bIdx) {
    Purchase purchase =
        Described(GameConfigManager::instance().BuildingConfig().at(bId),
                  CardCostType::CreateBuilding, GameManager::GetInstance().GetBuilding(bId, bIdx));
    purchase.picture = fmt::format("Image/BuildingBigIcon/{}", ToInt(bId));
    // The ids are captured by value, since the offer outlives this call.
    purchase.isBuilt = [=] {
        return GameDataManager::instance().GetBuildingData(bId, bIdx).IsBuilt();
    };
    purchase.build = [=] { EventManager::OnBuildingCreate().BroadCastEvent(bId, bIdx); };
    return purchase;
}

Purchase Purchase::OfRoom(BuildingID bId, int bIdx, int rIdx) {
    const GameConfigManager& tables = GameConfigManager::instance();
    // A negative index turns into a huge size_t, so at() throws for it just as for one past the
    // end.
    const RoomID roomId = tables.BuildingConfig().at(bId).roomIds.at(static_cast<size_t>(rIdx));
    Purchase purchase = Described(tables.RoomConfig().at(roomId), CardCostType::CreateRoom,
                                  GameManager::GetInstance().GetRoom(bId, bIdx, rIdx));
    // The price of a bedroom also depends on how many are already built in this building. The card
    // factor is in the price that goes into this step.
    if (roomId == RoomID::BedRoom) {
        const int built = GameDataManager::instance().GetBuiltRoomNumInBuilding(bId, bIdx, roomId);
        purchase.price = Config::GetSuShePrice(purchase.price, built, bIdx);
    }
    purchase.picture = fmt::format("Image/BuildingBigIcon/{}_{}", ToInt(bId), ToInt(roomId));
    purchase.isBuilt = [=] {
        // A room without any data counts as not built.
        const RoomData* room = GameDataManager::instance().GetRoomData(bId, bIdx, rIdx);
        return room && room->IsBuilt();
    };
    purchase.build = [=] { EventManager::OnRoomCreate().BroadCastEvent(bId, bIdx, rIdx); };
    return purchase;
}

}  // namespace marrowfen
