// Owns the live save for the whole run, and is the only place where money and diamonds change.
// Changes reach the store with the next SaveGame. Lookups are of the current campus.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/constants/kinds.h"
#include "core/singleton_base.h"
#include "data/save/save_data.h"

namespace marrowfen {

class SaveFile;
struct RoleConfig;

// How much of each need a use restores.
using NeedValues = OrderedMap<StudentPropertyName, float>;

// One role's staffing over the built buildings it works in.
struct WorkerSummary {
    int builtBuildingCount = 0;
    int curWorker = 0;
    // The work places.
    int sumWorker = 0;
    float sumCost = 0;
};

class GameDataManager final : public SingletonBase<GameDataManager> {
public:
    GameDataManager();
    ~GameDataManager() override;

    static bool& IsInit();

    // The document (game_data_manager.cpp).
    void SaveGame();
    // For pausing, quitting and changing campus: first pays every reward that is still on its way.
    void SettleAndSave();
    // The document as it is stored.
    std::string SaveText() const;
    // Starts again from the initial save. Records handed out before stay valid, but are cut off.
    void Clear();
    // Indexes the records of Global::curMapID(), once that has changed.
    void ParseCurMap();
    SaveData& GetData() { return *_data; }
    MapData& GetMapData();
    // For a campus without a record, a fresh one that is not kept.
    MapData& GetMapData(MapID mapID);
    const std::string& GetOfflineTime() const { return _data->offLineTime; }
    void SetOfflineTime(std::string time) { _data->offLineTime = std::move(time); }
    int GetOfflineHour(MapID mapID);
    void SetOfflineHour(MapID mapID, int hour) { GetMapData(mapID).offLineHour = hour; }
    int GetGuideStepId() const { return _data->guideStepId; }
    void SetGuideStepId(int stepId) { _data->guideStepId = stepId; }
    void RemoveStudent(Uid registerUid);
    // Keeps a copy of the needs, so call it whenever they change.
    void UpdateStudentData(Uid registerUid, std::vector<float> property, int sex);
    void UnLockMap(MapID mapID) { GetMapData(mapID).isUnLocked = 1; }

    // Money, stars and incomes (game_data_economy.cpp).
    float GetMoney() const { return _data->money; }
    float AddMoney(float amount);
    // Stops at 0.
    void CostMoney(float cost);
    int GetDiamond() const { return _data->diamond; }
    int AddDiamond(int diamond);
    // False, with nothing changed, when there are too few.
    bool CostDiamond(int cost);
    float GetStarByMap(MapID mapID) const;
    float GetTotalStar() const;
    // Adds to the stars' level total: a new building's levels, a new room's, or bought ones.
    void ChangeTotalLv(BuildingID bId, int bIdx);
    void ChangeTotalLv(BuildingID bId, int bIdx, int rIdx);
    void ChangeTotalLv(int add);
    static float GetRoomEarn(const RoomData& room);
    static float GetBuildEarn(const BuildingData& building);
    static float GetBuildEarnMulCardCoefficient(const BuildingData& building);
    // The wages for a game hour.
    float GetSumCost();
    static float GetOfflineIncome(int second);
    int GetAdIncome(bool isFirst);
    // In seconds. The changing ones give what is then left; Reduce acts on every campus.
    int GetDoubleIncomeTime() { return GetMapData().doubleIncomeTime; }
    int AddDoubleIncomeTime(int time) { return GetMapData().doubleIncomeTime += time; }
    int SetDoubleIncomeTime(int time) { return GetMapData().doubleIncomeTime = time; }
    int ReduceDoubleIncomeTime(int reduceTime);

    // Students' needs (game_data_needs.cpp). An item that lacks its staff adds nothing.
    NeedValues GetItemRealValue(Uid itemUid);
    NeedValues GetItemsRealValue(const std::vector<Uid>& itemUids);
    NeedValues GetRoomTotalItemValue(Uid roomUid);
    // With no identifier, every item counts as staffed.
    static NeedValues GetRoomTotalItemValue(const RoomData& room, Uid roomUid);
    // The positions of the needs, study aside, that are on average below half.
    std::vector<int> GetMinProperty();

    // Lookups (game_data_lookups.cpp).
    const std::vector<BuildingData*>& GetBuildingsData(BuildingID bid);
    // Those of the first id that has any.
    const std::vector<BuildingData*>& GetBuildingsData(const std::vector<BuildingID>& bids);
    // For a building that is not there, a fresh record that is not kept.
    BuildingData& GetBuildingData(BuildingID bid, int bidx);
    BuildingData& GetBuildingData(Uid uid);
    // Its position among all of the campus's buildings, or -1.
    int GetBuildingSaveIdx(BuildingID bid, int bidx);
    const std::vector<RoomData*>& GetRoomDatas(RoomID rId);
    const std::vector<ItemData*>& GetItemDatas(ItemID iId);
    // Null when there is none.
    RoomData* GetRoomData(BuildingID bId, int bIdx, int rIdx);
    RoomData* GetRoomData(Uid uid);
    ItemData* GetItemData(BuildingID bId, int bIdx, int rIdx, int iIdx);
    // Fails when there is none.
    ItemData& GetItemData(Uid uid);
    int GetBuiltRoomNumInBuilding(BuildingID bId, int bIdx, RoomID rId);
    // `isHaveWork` learns whether any building up to the first built one has staff.
    bool IsBuildingBuilt(BuildingID bid, bool* isHaveWork = nullptr);
    int GetBuildingWorkerNum(BuildingID bid);
    int GetWorkerNumById(RoleID roleId);
    WorkerSummary GetBuildingAboutWorkers(const RoleConfig& config);

private:
    void Init() override;
    void CountLevels();
    bool PoolMoney();
    bool TakeOverOfflineTime();
    RoomData& RoomAt(Uid uid);

    std::unique_ptr<SaveFile> _file;
    // The player knows that the last save did not reach the disk.
    bool _isUnsavedTold = false;
    std::unique_ptr<SaveData> _data;
    // Cleared documents, into which the world may still point.
    std::vector<std::unique_ptr<SaveData>> _retired;
    std::unordered_map<MapID, MapData*> _mapData;
    std::unordered_map<MapID, int> _mapTotalLv;
    std::unordered_map<MapID, int> _mapTotalMaxLv;
    std::unordered_map<BuildingID, std::vector<BuildingData*>> _buildingDatas;
    std::unordered_map<RoomID, std::vector<RoomData*>> _roomDatas;
    std::unordered_map<ItemID, std::vector<ItemData*>> _itemDatas;
    MapData _unkeptMap;
    BuildingData _unkeptBuilding;
};

}  // namespace marrowfen
