// The records of the save: one tree that holds all of a player's progress. Members are named as
// their keys, and -1 stands for a key that was missing.
//
// Campus, building, room and item records stay at one address for the whole run, so the world holds
// them by pointer. The other lists change as the game is played.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/ids.h"
#include "core/world_uid.h"
#include "engine/base/ordered_map.h"

namespace marrowfen {

struct ItemData {
    ItemID id{-1};
    // 0 until it is bought.
    int Lv = -1;
};

struct RoomData {
    bool IsBuilt() const { return isBuilt == 1; }

    RoomID id{-1};
    int isBuilt = -1;
    std::vector<ItemData> items;
};

struct BuildingData {
    bool IsBuilt() const { return isBuilt == 1; }
    // How many of the role it employs.
    int CountOf(RoleID role) const {
        return static_cast<int>(std::count(workers.begin(), workers.end(), role));
    }

    BuildingID id{-1};
    int isBuilt = -1;
    std::vector<RoomData> rooms;
    // One entry for each member of staff.
    std::vector<RoleID> workers;
};

struct StudentData {
    // The student's bed place.
    Uid registerUid = 0;
    // The needs, in the order of StudentPropertyName.
    std::vector<float> property;
    int sex = 0;
};

// An open task and its progress.
struct TaskData {
    int id = -1;
    int value = -1;
};

struct RubbishData {
    std::string pointId;
    int rubbishType = 0;
};

struct CardData {
    int curChip = 0;
    int curLv = 0;
};

struct CardBoxData {
    // Adverts watched towards the next opening.
    int curAdCount = 0;
    // Seconds waited for the free box.
    int curTimer = 0;
    // Openings today that cost no diamonds.
    int curTimerIndex = 0;
};

// One advert location's counts for the day.
struct AdData {
    std::string lastOpenDate;
    int playAdCount = 0;
    int refuseAdCount = 0;
};

struct MapData {
    // Carried along unused.
    int64_t offLineSecond = 0;
    MapID id{-1};
    // The campus's start money, until it is pooled into the root.
    float money = -1;
    int isUnLocked = -1;
    int graduationNum = -1;
    // In scene order.
    std::vector<BuildingData> buildings;
    std::vector<TaskData> tasks;
    std::vector<int> taskCompletedIds;
    int doubleIncomeTime = -1;
    int doubleIncomeAdTimes = 0;
    std::string doubleIncomeDate;
    // Of older saves; the root takes it over.
    std::string offLineTime;
    // The campus's game hour.
    int offLineHour = -1;
    std::vector<StudentData> students;
    // By building, as in "Dormitory0".
    OrderedMap<std::string, std::vector<RubbishData>> rubbishPointsDic;
};

struct SaveData {
    static constexpr int kCardBoxCount = 4;
    // What older versions left in the root's offline time.
    static constexpr std::string_view kAbandonedTime = "Abandoned";

    int diamond = -1;
    float money = -1;
    // When the player was last there: the next absence counts from it.
    std::string offLineTime;
    // Of older saves; it moves to the first campus.
    int offLineHour = 0;
    int guideStepId = -1;
    std::vector<MapData> maps;
    OrderedMap<int, CardData> CardSaveDic;
    // Always holds the boxes 1 to kCardBoxCount.
    OrderedMap<int, CardBoxData> CardBoxSaveDic;
    std::string lastOpenCardDate;
    std::string lastLoginDate;
    int loginDays = 0;
    // By advert location.
    OrderedMap<int, AdData> AdDataDic;
};

}  // namespace marrowfen
