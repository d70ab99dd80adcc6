/*
 * Chooses one purchase at a time by weighing price against worth. NextWare reads the open tasks
 * into goals, looks for a gap in the staff, then lists what the campus still offers and searches
 * that list, first goal by goal and finally as a whole. The wares carry plain pointers into the
 * live world, and no state is kept here between calls, so each answer is worked out afresh.
 */
#include "autoplay/shopping.h"

#include <algorithm>
#include <functional>

#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/text_util.h"
#include "progression/tasks/task_manager.h"
#include "ui/drawer/item_offer.h"
#include "ui/purchase.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// The share of a task's price that may go on something else meanwhile.
constexpr float kSmallChange = 0.03F;
constexpr float kTreat = 0.2F;
// How many ordinary item levels a thing is worth to the player.
constexpr float kWorthOfConstruction = 6;
constexpr float kWorthOfRent = 2;
constexpr float kWorthOfBeingAtHand = 2;

// An open task, with its target data as numbers.
struct Goal {
    TaskType type{};
    std::vector<int> data;
};

GameDataManager& Data() {
    return GameDataManager::instance();
}

std::vector<Goal> OpenGoals() {
    std::vector<Goal> goals;
    for (const TaskData& task : TaskManager::instance().OpenTasks()) {
        const TaskConfig& row = GameConfigManager::instance().TaskConfig().at(task.id);
        Goal& goal = goals.emplace_back(Goal{.type = row.taskType});
        for (const std::string& field : Split(row.targetData, ',')) {
            // A field that is no number still takes its place as 0, because Serves and
            // TeachersWanted find their values by position: "3,x,5" gives 3, 0, 5.
            goal.data.push_back(TryParse<int>(field).value_or(0));
        }
    }
    return goals;
}

bool Serves(const Ware& ware, const Goal& goal) {
    switch (goal.type) {
        // A room or item ware names its building too, so only an empty room marks the building
        // itself as the thing for sale.
        case TaskType::BuildBuilding: return !ware.room && ToInt(ware.building->id) == goal.data[0];
        case TaskType::BuildRoom:
            return ware.room && !ware.item && ToInt(ware.room->id) == goal.data[0];
        case TaskType::LvUpItem:
            // The fields are room, item and, at index 3, the level to reach. An item already at
            // that level no longer serves, and the search moves on to the next goal.
            return ware.item && ToInt(ware.room->id) == goal.data[0] &&
                   ToInt(ware.item->id) == goal.data[1] && ware.item->Lv < goal.data.at(3);
        default: return false;
    }
}

// A teacher is of use only with a classroom to teach in, or when a task asks for one.
int TeachersWanted(const std::vector<Goal>& goals) {
    int wanted = 0;
    for (const Ref<Room>& room : GameManager::GetInstance().GetRoomsByType(RoomType::JiaoShi)) {
        wanted += room->IsBuilt && room->Parent().IsBuilt ? 1 : 0;
    }
    for (const Goal& goal : goals) {
        if (goal.type == TaskType::HireWorker && goal.data[0] == ToInt(RoleID::LaoShi)) {
            // The larger number counts, not the sum: two built classrooms and a task for three
            // teachers want 3, not 5.
            wanted = std::max(wanted, goal.data.at(1));
        }
    }
    return wanted;
}

std::optional<Ware> MissingStaff(const std::vector<Goal>& goals) {
    for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
        const auto isHere = [](BuildingID building) {
            return !GameManager::GetInstance().GetBuildings(building).empty();
        };
        // A role is passed over unless it is hired at all and at least one of its work buildings
        // is found on the campus.
        if (!role.isNeedZhaoMu || std::ranges::none_of(role.targetBuildIds, isHere)) {
            continue;
        }
        const WorkerSummary staff = Data().GetBuildingAboutWorkers(role);
        // Teachers have a second limit besides their places: with five places but two classrooms
        // and no task, hiring stops at 2. The first role in the config's order that is short of
        // staff is taken, whatever it costs.
        if (staff.curWorker < staff.sumWorker &&
            (id != RoleID::LaoShi || staff.curWorker < TeachersWanted(goals))) {
            return Ware{.role = id, .price = role.guYongCost};
        }
    }
    return std::nullopt;
}

void AddWaresOf(const Room& room, std::vector<Ware>& wares) {
    const Building& building = room.Parent();
    if (room.IsBuilt) {
        const RoomData& record = *Data().GetRoomData(room.Uid);
        for (const Ref<Item>& item : room.items) {
            if (const ItemOffer offer = ItemOffer::Of(record, item->index()); !offer.IsAtTop()) {
                wares.push_back({{}, &building, &room, item.Get(), offer.price});
            }
        }
    } else if (room.IsPreBuilt) {
        const float price = Purchase::OfRoom(building.id, building.index, room.index).price;
        wares.push_back({.building = &building, .room = &room, .price = price});
    }
}

std::vector<Ware> WaresOnSale() {
    std::vector<Ware> wares;
    for (const Ref<Building>& building : GameManager::GetInstance().GetBuildings()) {
        if (building->IsBuilt) {
            for (const Ref<Room>& room : building->rooms) {
                AddWaresOf(*room, wares);
            }
        } else {
            // An unbuilt building is offered as a whole, and its rooms stay off the list until it
            // stands.
            const float price = Purchase::OfBuilding(building->id, building->index).price;
            wares.push_back({.building = building.Get(), .price = price});
        }
    }
    return wares;
}

// The factors multiply: an unbuilt room in the dormitory that is also at hand is worth 6 * 2 * 2 =
// 24. The test for a room keeps a whole building, whose room is null, from matching when no room
// is at hand.
float Worth(const Ware& ware, const Room* roomAtHand) {
    return (ware.item ? 1 : kWorthOfConstruction) *
           (ware.building->id == BuildingID::Dormitory ? kWorthOfRent : 1) *
           (ware.room && ware.room == roomAtHand ? kWorthOfBeingAtHand : 1);
}

}  // namespace

std::optional<Ware> NextWare(const Room* roomAtHand, bool isBored) {
    const std::vector<Goal> goals = OpenGoals();
    if (const std::optional<Ware> staff = MissingStaff(goals)) {
        return staff;
    }
    const std::vector<Ware> wares = WaresOnSale();
    const auto bestOf = [&](const std::function<bool(const Ware&)>& isWanted) {
        std::optional<Ware> best;
        for (const Ware& ware : wares) {
            // Lowest price per worth wins: a room at 600 counts as 100 and beats an item level at
            // 150. On a tie the ware listed first stays.
            if (isWanted(ware) && (!best || ware.price / Worth(ware, roomAtHand) <
                                                best->price / Worth(*best, roomAtHand))) {
                best = ware;
            }
        }
        return best;
    };
    for (const Goal& goal : goals) {
        if (const auto step = bestOf([&goal](const Ware& ware) { return Serves(ware, goal); })) {
            const float money = Data().GetMoney();
            // For a step that costs 1000 the limit is 30, or 200 when bored, and never more than
            // the money held.
            const float spare = std::min(money, (isBored ? kTreat : kSmallChange) * step->price);
            const auto isSpare = [spare](const Ware& ware) { return ware.price <= spare; };
            // With nothing small enough to buy, the step itself is returned though it cannot be
            // paid for yet. Staff and the final bargain are not measured against the money either,
            // so a returned ware is a wish, not proof that it is affordable.
            return step->price <= money ? step : bestOf(isSpare).value_or(*step);
        }
    }
    return bestOf([](const Ware&) { return true; });
}

}  // namespace marrowfen
