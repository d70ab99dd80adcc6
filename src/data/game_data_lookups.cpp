/*
 * Finds buildings, rooms and items of the current campus, and counts its rooms and staff. Lookups
 * by id go through the pointer lists that ParseCurMap fills; lookups by position or identifier
 * first find the building there and then index into its rooms and items. A miss gives an empty
 * list, a spare record, a null pointer or an exception, depending on the method. The lists must
 * match Global::curMapID(), so ParseCurMap has to run after that changes and before any lookup.
 */
#include <algorithm>

#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"

namespace marrowfen {
namespace {

template <class Id, class Record>
const std::vector<Record*>& Indexed(const std::unordered_map<Id, std::vector<Record*>>& index,
                                    Id id) {
    // Static, because callers get a reference that must outlive this call. Using find and not the
    // index operator keeps unknown ids from being added to the index.
    static const std::vector<Record*> kNone;
    const auto found = index.find(id);
    return found != index.end() ? found->second : kNone;
}

template <class T>
bool Has(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Counts the points where this role can work at bought items. An item id listed once in
// targetItemIds and having three points for the role gives 3 places; listed twice, it would give
// 6.
int WorkPlaces(const RoomData& room, const RoleConfig& role) {
    int places = 0;
    for (const ItemData& item : room.items) {
        if (item.Lv >= 1) {
            const auto& points = GameConfigManager::instance().ItemConfig().at(item.id).points;
            places += static_cast<int>(std::ranges::count(role.targetItemIds, item.id) *
                                       std::ranges::count(points, role.id, &PointConfig::RoleId));
        }
    }
    return places;
}

}  // namespace

const std::vector<BuildingData*>& GameDataManager::GetBuildingsData(BuildingID bid) {
    const std::vector<BuildingData*>& buildings = Indexed(_buildingDatas, bid);
    if (buildings.empty()) {
        Log::Debug("没有找到 bid相关 building ：{}", ToInt(bid));
    }
    return buildings;
}

const std::vector<BuildingData*>& GameDataManager::GetBuildingsData(
    const std::vector<BuildingID>& bids) {
    // The order of the ids decides: when both the first and the second are on the campus, the
    // second's buildings are left out.
    const auto found =
        std::ranges::find_if(bids, [this](BuildingID bid) { return _buildingDatas.contains(bid); });
    if (found == bids.end()) {
        Log::Debug("没有找到 bids相关 building");
    }
    // With no match, the id of a default record is looked up, which gives the shared empty list
    // unless buildings are stored under that id.
    return Indexed(_buildingDatas, found != bids.end() ? *found : BuildingData().id);
}

BuildingData& GameDataManager::GetBuildingData(BuildingID bid, int bidx) {
    const std::vector<BuildingData*>& buildings = GetBuildingsData(bid);
    if (Has(buildings, bidx)) {
        return *buildings[bidx];
    }
    Log::Info("想要获取:{}->{} 没有获取到。", EnumName(bid), bidx);
    // One spare record serves all misses and is reset by each, so a reference from an earlier miss
    // then shows the new blank record.
    return _unkeptBuilding = BuildingData();
}

BuildingData& GameDataManager::GetBuildingData(Uid uid) {
    return GetBuildingData(Global::GetBuildingID(uid), Global::GetBuildingIdx(uid));
}

int GameDataManager::GetBuildingSaveIdx(BuildingID bid, int bidx) {
    const BuildingData* building = &GetBuildingData(bid, bidx);
    // The spare record lies outside the campus's vector, so it must be told apart by address
    // before the subtraction. Here bidx counts among buildings of the same id: for buildings A, B,
    // A, asking for A at 1 gives 2.
    return building == &_unkeptBuilding
               ? -1
               : static_cast<int>(building - GetMapData().buildings.data());
}

const std::vector<RoomData*>& GameDataManager::GetRoomDatas(RoomID rId) {
    return Indexed(_roomDatas, rId);
}

const std::vector<ItemData*>& GameDataManager::GetItemDatas(ItemID iId) {
    return Indexed(_itemDatas, iId);
}

RoomData* GameDataManager::GetRoomData(BuildingID bId, int bIdx, int rIdx) {
    std::vector<RoomData>& rooms = GetBuildingData(bId, bIdx).rooms;
    if (Has(rooms, rIdx)) {
        return &rooms[rIdx];
    }
    // Positions start at 0 in the code, but the log counts rooms from 1.
    Log::Info("获取:{}-{}里的第{}个房间失败", EnumName(bId), bIdx, rIdx + 1);
    return nullptr;
}

RoomData* GameDataManager::GetRoomData(Uid uid) {
    return GetRoomData(Global::GetBuildingID(uid), Global::GetBuildingIdx(uid),
                       Global::GetRoomIdx(uid));
}

// For callers that need the room to exist: a bad position throws std::out_of_range, where
// GetRoomData would give null.
RoomData& GameDataManager::RoomAt(Uid uid) {
    return GetBuildingData(uid).rooms.at(Global::GetRoomIdx(uid));
}

ItemData* GameDataManager::GetItemData(BuildingID bId, int bIdx, int rIdx, int iIdx) {
    std::vector<RoomData>& rooms = GetBuildingData(bId, bIdx).rooms;
    // The room is checked first, since its items can only be reached once rIdx is known to be in
    // range.
    if (Has(rooms, rIdx) && Has(rooms[rIdx].items, iIdx)) {
        return &rooms[rIdx].items[iIdx];
    }
    Log::Info("获取:{}-{}里的第{}个房间的第{}物品失败", EnumName(bId), bIdx, rIdx + 1, iIdx + 1);
    return nullptr;
}

ItemData& GameDataManager::GetItemData(Uid uid) {
    return RoomAt(uid).items.at(Global::GetItemIdx(uid));
}

int GameDataManager::GetBuiltRoomNumInBuilding(BuildingID bId, int bIdx, RoomID rId) {
    const auto isCounted = [rId](const RoomData& room) { return room.id == rId && room.IsBuilt(); };
    return static_cast<int>(std::ranges::count_if(GetBuildingData(bId, bIdx).rooms, isCounted));
}

bool GameDataManager::IsBuildingBuilt(BuildingID bid, bool* isHaveWork) {
    bool isBuilt = false;
    bool hasStaff = false;
    for (const BuildingData* building : GetBuildingsData(bid)) {
        // Taken before the break, so the first built building's own staff counts. Staff of
        // buildings after it are not looked at.
        hasStaff |= !building->workers.empty();
        isBuilt = building->IsBuilt();
        if (isBuilt) {
            break;
        }
    }
    if (isHaveWork) {
        *isHaveWork = hasStaff;
    }
    return isBuilt;
}

int GameDataManager::GetBuildingWorkerNum(BuildingID bid) {
    int count = 0;
    for (const BuildingData* building : GetBuildingsData(bid)) {
        count += building->IsBuilt() ? static_cast<int>(building->workers.size()) : 0;
    }
    return count;
}

// Inherits the limits of GetBuildingAboutWorkers: workers in unbuilt buildings, or under a target
// id other than the first one present, are not counted.
int GameDataManager::GetWorkerNumById(RoleID roleId) {
    return GetBuildingAboutWorkers(GameConfigManager::instance().RoleConfig().at(roleId)).curWorker;
}

WorkerSummary GameDataManager::GetBuildingAboutWorkers(const RoleConfig& config) {
    WorkerSummary summary;
    // One pass gathers staff, wages and places, so that all the figures cover the same buildings.
    // Unbuilt ones add to none of them.
    for (const BuildingData* building : GetBuildingsData(config.targetBuildIds)) {
        if (!building->IsBuilt()) {
            continue;
        }
        const int workers = building->CountOf(config.id);
        ++summary.builtBuildingCount;
        summary.curWorker += workers;
        summary.sumCost += config.hourCost * static_cast<float>(workers);
        for (const RoomData& room : building->rooms) {
            // Work places come from built rooms only, while the workers above are counted for the
            // building as a whole.
            summary.sumWorker += room.isBuilt != 0 ? WorkPlaces(room, config) : 0;
        }
    }
    return summary;
}

}  // namespace marrowfen
