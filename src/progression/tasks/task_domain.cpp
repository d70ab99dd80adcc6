/*
 * Measures tasks against their targets and leads the player to where they can be advanced. Create
 * picks a class by task type. The base constructor splits the target text at commas, and the
 * classes then read their fields by position, so the base part has to be built first. Where a
 * class overrides Progress, it counts afresh from the saved data. GotoTarget broadcasts where to
 * go, and returns false when it found nowhere.
 */
#include "progression/tasks/task_domain.h"

#include <algorithm>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "data/config/progress_records.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

template <class T>
T* FirstUnbuilt(const std::vector<Ref<T>>& things) {
    // Takes the first in list order, and gives null when all are built.
    const auto found =
        std::ranges::find_if(things, [](const Ref<T>& thing) { return !thing->IsBuilt; });
    return found != things.end() ? found->Get() : nullptr;
}

Room* FirstClosedRoom(RoomID id) {
    // Searches the rooms of this kind across the campus, whichever building they stand in.
    const auto& rooms = GameManager::GetInstance().GetRoomsByRoomId(id);
    const auto found =
        std::ranges::find_if(rooms, [](const Ref<Room>& room) { return !room->IsBuilt; });
    return found != rooms.end() ? found->Get() : nullptr;
}

void Offer(const Building& building) {
    EventManager::OnShowBuildingUI().BroadCastEvent(building.id, building.index);
}

void FocusOn(const Node& point) {
    EventManager::OnCameraFocus().BroadCastEvent(point.Position(), FocusPos::Center, false);
}

// Sums `count` over the built rooms of that kind in built buildings.
template <class Count>
std::optional<int> SumOverRooms(int taskId, RoomID roomId, Count count) {
    GameDataManager& data = GameDataManager::instance();
    // No room of this kind at all is a mistake in the task's data and gives nullopt, unlike 0,
    // which means that none is built yet.
    if (data.GetRoomDatas(roomId).empty()) {
        Log::Error("任务-id:{}没有找到房间 + roomID: {}", taskId, EnumName(roomId));
        return std::nullopt;
    }
    int sum = 0;
    for (const BuildingData& building : data.GetMapData().buildings) {
        for (const RoomData& room : building.rooms) {
            // `count` is called only for rooms that pass all three tests. A built room in an
            // unbuilt building adds nothing.
            sum += room.id == roomId && room.IsBuilt() && building.IsBuilt() ? count(room) : 0;
        }
    }
    return sum;
}

// Building id, count.
class BuildBuildingDomain final : public TaskDomain {
public:
    explicit BuildBuildingDomain(const TaskConfig& config) : TaskDomain(config) {
        // The text "3,2" asks for two buildings with id 3. The base sets targetValue only for a
        // single field, so it is set here.
        targetValue = Field(1);
    }

    std::optional<int> Progress() const override {
        const auto& buildings = GameDataManager::instance().GetBuildingsData(buildingId);
        // An unknown building id gives nullopt, so that it is not mistaken for a count of 0.
        if (buildings.empty()) {
            Log::Error("任务-id:{}没有找到房间 + buildingId: {}", taskId, EnumName(buildingId));
            return std::nullopt;
        }
        return std::ranges::count_if(buildings, &BuildingData::IsBuilt);
    }

    bool GotoTarget() const override {
        const Building* building =
            FirstUnbuilt(GameManager::GetInstance().GetBuildings(buildingId));
        if (building) {
            Offer(*building);
        }
        return building != nullptr;
    }

private:
    BuildingID buildingId = Field<BuildingID>(0);
};

// Room id, count.
class BuildRoomDomain final : public TaskDomain {
public:
    explicit BuildRoomDomain(const TaskConfig& config) : TaskDomain(config) {
        targetValue = Field(1);
    }

    std::optional<int> Progress() const override {
        // Each built room counts as one, so the sum is the number of rooms.
        return SumOverRooms(taskId, roomId, [](const RoomData&) { return 1; });
    }

    // A room comes after its building and the rooms before it, so those are offered first.
    bool GotoTarget() const override {
        const Room* wanted = FirstClosedRoom(roomId);
        if (!wanted) {
            return false;
        }
        const Building& building = wanted->Parent();
        if (building.IsBuilt) {
            // The room offered may be another than the wanted one. If room 0 is built and the
            // wanted room is 2, room 1 is offered first. The search cannot come back empty,
            // because the wanted room itself is unbuilt.
            EventManager::OnShowRoomUI().BroadCastEvent(building.id, building.index,
                                                        FirstUnbuilt(building.rooms)->index);
        } else {
            Offer(building);
        }
        return true;
    }

private:
    RoomID roomId = Field<RoomID>(0);
};

// Room id, item id, count, level.
class LvUpItemDomain final : public TaskDomain {
public:
    explicit LvUpItemDomain(const TaskConfig& config) : TaskDomain(config) {
        // The text "4,12,3,5" asks for three items with id 12, in rooms with id 4, at level 5 or
        // above.
        targetValue = Field(2);
    }

    std::optional<int> Progress() const override {
        const auto isDone = [this](const ItemData& item) {
            // Levels above the needed one count too, so an item improved early is not lost to the
            // task.
            return item.id == itemID && item.Lv >= needLv;
        };
        return SumOverRooms(taskId, roomID, [&](const RoomData& room) {
            return static_cast<int>(std::ranges::count_if(room.items, isDone));
        });
    }

    bool GotoTarget() const override {
        // An item that can be improved now comes first: its bag page opens. Only when no built
        // room holds one does the camera turn to an unbuilt room of the kind, where more such
        // items may come from.
        for (const Ref<Item>& item : GameManager::GetInstance().GetItems()) {
            const Room& room = item->Parent();
            if (item->id == itemID && item->Lv < needLv && room.id == roomID && room.IsBuilt) {
                EventManager::OnShowBagUI().BroadCastEvent(room.Parent().id, room.Parent().index,
                                                           room.index, item->index());
                return true;
            }
        }
        const Room* unbuilt = FirstClosedRoom(roomID);
        if (unbuilt) {
            FocusOn(*unbuilt->FocusTransform);
        }
        return unbuilt != nullptr;
    }

private:
    RoomID roomID = Field<RoomID>(0);
    ItemID itemID = Field<ItemID>(1);
    int needLv = Field(3);
};

// Role id, count.
class HireWorkerDomain final : public TaskDomain {
public:
    explicit HireWorkerDomain(const TaskConfig& config) : TaskDomain(config) {
        // The text "2,3" asks for three workers with role id 2.
        targetValue = Field(1);
    }

    std::optional<int> Progress() const override {
        return GameDataManager::instance().GetWorkerNumById(roleId);
    }

    bool GotoTarget() const override {
        // Hiring needs no place on the campus, so there is always somewhere to go.
        EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_ZhaoMu);
        return true;
    }

private:
    RoleID roleId = Field<RoleID>(0);
};

// Item ids parted by "|", count of uses.
class CompleteEventDomain final : public TaskDomain {
public:
    explicit CompleteEventDomain(const TaskConfig& config) : TaskDomain(config) {
        // The text "11|12,5" asks for five uses, of item 11 or item 12 in any mix. Uses are
        // matched one by one through Counts; this class does not override Progress.
        targetValue = Field(1);
        for (const std::string& id : Split(datas[0], '|')) {
            eventItemIDs.push_back(static_cast<ItemID>(Parse<int>(id)));
        }
    }

    bool Counts(ItemID used) const override { return std::ranges::count(eventItemIDs, used) > 0; }

    // To the item most in need of buying or improving.
    bool GotoTarget() const override {
        const Item* lowest = nullptr;
        for (const ItemID id : eventItemIDs) {
            for (const Ref<Item>& item : GameManager::GetInstance().GetItems()) {
                // Items in unbuilt rooms are passed over. The comparison is strict, so among
                // equals the first found stays: levels 3, 1, 1 choose the second item.
                if (item->id == id && item->Parent().IsBuilt &&
                    (!lowest || item->Lv < lowest->Lv)) {
                    lowest = item.Get();
                }
            }
        }
        if (lowest) {
            FocusOn(lowest->GetNode());
        }
        return lowest != nullptr;
    }

private:
    std::vector<ItemID> eventItemIDs;
};

// Campus id.
class UnLockMapDomain final : public TaskDomain {
public:
    // The only field is the campus id, which the base constructor has just taken for the target.
    // It must be overwritten: for campus 3 the target would otherwise be 3, while Progress never
    // exceeds 1.
    explicit UnLockMapDomain(const TaskConfig& config) : TaskDomain(config) { targetValue = 1; }

    std::optional<int> Progress() const override {
        // The flag turns into 0 or 1, to be measured against the target of 1.
        return GameDataManager::instance().GetMapData(targetMapId).isUnLocked;
    }

    bool GotoTarget() const override {
        EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_Map);
        return true;
    }

private:
    MapID targetMapId = Field<MapID>(0);
};

}  // namespace

TaskDomain::TaskDomain(const TaskConfig& config)
    : taskId(config.id), type(config.taskType), datas(Split(config.targetData, ',')) {
    // A single field is taken as the target itself: "500" means 500. With more fields the meaning
    // depends on the task type, so the derived constructor chooses.
    if (datas.size() == 1) {
        targetValue = Field(0);
    }
}

int TaskDomain::NumberAt(size_t index) const {
    // Data that is too short stops here with the task's id: "4,12" has fields 0 and 1, so asking
    // for field 2 fails.
    if (index >= datas.size()) {
        Fail("task {} has too little target data", taskId);
    }
    return Parse<int>(datas[index]);
}

std::unique_ptr<TaskDomain> TaskDomain::Create(const TaskConfig& config) {
    switch (config.taskType) {
        case TaskType::BuildBuilding: return std::make_unique<BuildBuildingDomain>(config);
        case TaskType::BuildRoom: return std::make_unique<BuildRoomDomain>(config);
        case TaskType::LvUpItem: return std::make_unique<LvUpItemDomain>(config);
        case TaskType::HireWorker: return std::make_unique<HireWorkerDomain>(config);
        case TaskType::CompleteEvent: return std::make_unique<CompleteEventDomain>(config);
        case TaskType::UnLockMap: return std::make_unique<UnLockMapDomain>(config);
        // Types without a class of their own use the base class, whose target is set when their
        // data is a single number.
        default: return std::make_unique<TaskDomain>(config);
    }
}

}  // namespace marrowfen
