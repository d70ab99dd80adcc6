#include "data/save/save_repair.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/constants/config.h"
#include "data/config/game_config_manager.h"
#include "engine/base/log.h"

namespace marrowfen {
namespace {

constexpr int kMissing = -1;
// Far above what play reaches, and far enough below overflow for the game to count on from there.
constexpr int kHighestCount = 1'000'000'000;
constexpr int kHighestCardLevel = 100'000;
constexpr float kMostMoney = 1e30F;
constexpr int kLastHour = 23;

template <class T>
void TakeIf(T& saved, int marker, const T& initial) {
    if (saved == static_cast<T>(marker)) {
        saved = initial;
    }
}

void Merge(ItemData& saved, const ItemData& initial);
void Merge(RoomData& saved, const RoomData& initial);
void Merge(BuildingData& saved, const BuildingData& initial);
void Merge(TaskData& saved, const TaskData& initial);
void Merge(MapData& saved, const MapData& initial);

// An entry of a list of ids.
template <class Id>
void Merge(Id& saved, const Id& initial) {
    TakeIf(saved, 0, initial);
}

template <class T>
void MergeShared(std::vector<T>& saved, const std::vector<T>& initial) {
    for (size_t i = 0; i < std::min(saved.size(), initial.size()); ++i) {
        Merge(saved[i], initial[i]);
    }
}

template <class T>
void MergePositional(std::vector<T>& saved, const std::vector<T>& initial) {
    MergeShared(saved, initial);
    saved.resize(std::min(saved.size(), initial.size()));
    saved.insert(saved.end(), initial.begin() + std::ssize(saved), initial.end());
}

void Merge(ItemData& saved, const ItemData& initial) {
    saved.id = initial.id;
    TakeIf(saved.Lv, kMissing, initial.Lv);
}

void Merge(RoomData& saved, const RoomData& initial) {
    TakeIf(saved.id, kMissing, initial.id);
    TakeIf(saved.isBuilt, 0, initial.isBuilt);
    MergePositional(saved.items, initial.items);
}

void Merge(BuildingData& saved, const BuildingData& initial) {
    TakeIf(saved.id, kMissing, initial.id);
    TakeIf(saved.isBuilt, 0, initial.isBuilt);
    MergePositional(saved.rooms, initial.rooms);
    MergeShared(saved.workers, initial.workers);
}

void Merge(TaskData& saved, const TaskData& initial) {
    TakeIf(saved.id, kMissing, initial.id);
    TakeIf(saved.value, kMissing, initial.value);
}

void Merge(MapData& saved, const MapData& initial) {
    TakeIf(saved.id, kMissing, initial.id);
    if (saved.money < 0) {
        saved.money = initial.money;
    }
    TakeIf(saved.isUnLocked, kMissing, initial.isUnLocked);
    TakeIf(saved.graduationNum, kMissing, initial.graduationNum);
    TakeIf(saved.doubleIncomeTime, kMissing, initial.doubleIncomeTime);
    MergePositional(saved.buildings, initial.buildings);
    MergeShared(saved.tasks, initial.tasks);
    MergeShared(saved.taskCompletedIds, initial.taskCompletedIds);
}

const GameConfigManager& Tables() {
    return GameConfigManager::instance();
}

template <class Table, class Id>
void RequireRow(const Table& table, Id id) {
    if (!table.contains(id)) {
        Fail("没找到:{}", ToInt(id));
    }
}

void RequireRows(const BuildingData& building) {
    RequireRow(Tables().BuildingConfig(), building.id);
    for (const RoomData& room : building.rooms) {
        RequireRow(Tables().RoomConfig(), room.id);
        for (const ItemData& item : room.items) {
            RequireRow(Tables().ItemConfig(), item.id);
        }
    }
}

// The scenes find their records by position, so one in another's place cannot be played.
template <class T>
void RequireInPlace(const std::vector<T>& saved, const std::vector<T>& initial) {
    for (size_t i = 0; i < initial.size(); ++i) {
        if (saved.at(i).id != initial[i].id) {
            Fail("record {} is in the place of {}", ToInt(saved[i].id), ToInt(initial[i].id));
        }
        if constexpr (std::is_same_v<T, MapData>) {
            RequireInPlace(saved[i].buildings, initial[i].buildings);
        } else if constexpr (std::is_same_v<T, BuildingData>) {
            RequireInPlace(saved[i].rooms, initial[i].rooms);
        }
    }
}

template <class T, class Test>
void Drop(std::vector<T>& list, std::string_view what, Test pointsAtNothing) {
    if (const size_t dropped = std::erase_if(list, pointsAtNothing)) {
        Log::Warning("dropped {} {} from the save", dropped, what);
    }
}

template <class... Counts>
void MendCounts(Counts&... counts) {
    ((counts = std::clamp(counts, 0, kHighestCount)), ...);
}

void AddBedPlaces(const RoomData& room, Uid roomUid, std::unordered_set<Uid>& places) {
    for (int i = 0; i < std::ssize(room.items); ++i) {
        const ItemData& item = room.items[i];
        if (item.id != ItemID::Chuang || item.Lv <= 0) {
            continue;
        }
        for (int p = 0; p < std::ssize(Tables().ItemConfig().at(item.id).points); ++p) {
            places.insert(Global::GetPointUid(Global::GetItemUid(roomUid, i), p));
        }
    }
}

std::unordered_set<Uid> BedPlaces(const MapData& map) {
    std::unordered_set<Uid> places;
    std::unordered_map<BuildingID, int> seen;
    for (const BuildingData& building : map.buildings) {
        const int index = seen[building.id]++;
        for (int r = 0; building.IsBuilt() && r < std::ssize(building.rooms); ++r) {
            if (building.rooms[r].IsBuilt()) {
                AddBedPlaces(building.rooms[r], Global::GetRoomUid(building.id, index, r), places);
            }
        }
    }
    return places;
}

void MendStudents(MapData& map) {
    std::unordered_set<Uid> freePlaces = BedPlaces(map);
    Drop(map.students, "students without a bed",
         [&](const StudentData& student) { return freePlaces.erase(student.registerUid) == 0; });
    // A need that was not saved starts where a newcomer's does: study at nothing.
    constexpr float kStart = Config::STUDENT_PORPERTY_INIT;
    constexpr std::array<float, kStudentPropertyCount> kNewcomer{kStart, kStart, kStart, kStart, 0};
    for (StudentData& student : map.students) {
        for (size_t need = student.property.size(); need < kNewcomer.size(); ++need) {
            student.property.push_back(kNewcomer.at(need));
        }
    }
}

void MendBuilding(BuildingData& building) {
    Drop(building.workers, "workers without a role",
         [](RoleID role) { return !Tables().RoleConfig().contains(role); });
    for (RoomData& room : building.rooms) {
        for (ItemData& item : room.items) {
            item.Lv = std::clamp(item.Lv, 0, Tables().ItemConfig().at(item.id).TopLevel());
        }
    }
}

void MendMap(MapData& map) {
    std::ranges::for_each(map.buildings, MendBuilding);
    MendStudents(map);
    MendCounts(map.graduationNum, map.doubleIncomeTime, map.doubleIncomeAdTimes);
    map.money = std::min(map.money, kMostMoney);
    map.offLineHour = std::clamp(map.offLineHour, kMissing, kLastHour);
    for (TaskData& task : map.tasks) {
        MendCounts(task.value);
    }
    const auto tasks = Tables().MapTaskConfig().find(map.id);
    Drop(map.tasks, "unknown tasks", [&](const TaskData& task) {
        return tasks == Tables().MapTaskConfig().end() || !tasks->second.contains(task.id);
    });
    for (auto pile = map.rubbishPointsDic.begin(); pile != map.rubbishPointsDic.end(); ++pile) {
        Drop(pile.value(), "pieces of unknown rubbish", [](const RubbishData& piece) {
            return piece.rubbishType < 0 || piece.rubbishType >= Config::RubbishTypeCounts;
        });
    }
}

void MendCards(SaveData& save) {
    for (auto card = save.CardSaveDic.begin(); card != save.CardSaveDic.end();) {
        if (Tables().CardConfigDic().contains(card->first)) {
            card.value().curLv = std::clamp(card->second.curLv, 0, kHighestCardLevel);
            MendCounts(card.value().curChip);
            ++card;
        } else {
            Log::Warning("dropped the unknown card {} from the save", card->first);
            card = save.CardSaveDic.erase(card);
        }
    }
    OrderedMap<int, CardBoxData> boxes;
    for (int id = 1; id <= SaveData::kCardBoxCount; ++id) {
        CardBoxData& box = boxes[id] = save.CardBoxSaveDic[id];
        MendCounts(box.curAdCount, box.curTimer, box.curTimerIndex);
    }
    save.CardBoxSaveDic = std::move(boxes);
}

}  // namespace

void CheckProperty(SaveData& saved, const SaveData& initial) {
    TakeIf(saved.diamond, kMissing, initial.diamond);
    if (saved.offLineTime.empty()) {
        saved.offLineTime = initial.offLineTime;
    }
    TakeIf(saved.offLineHour, kMissing, initial.offLineHour);
    TakeIf(saved.guideStepId, kMissing, initial.guideStepId);
    MergePositional(saved.maps, initial.maps);
}

void RequirePlayable(const SaveData& save, const SaveData& initial) {
    for (const MapData& campus : initial.maps) {
        if (const auto count = std::ranges::count(save.maps, campus.id, &MapData::id); count != 1) {
            Fail("campus {} has {} records", ToInt(campus.id), count);
        }
    }
    for (const MapData& map : save.maps) {
        std::ranges::for_each(map.buildings, RequireRows);
    }
    RequireInPlace(save.maps, initial.maps);
}

void MendEntries(SaveData& save) {
    std::ranges::for_each(save.maps, MendMap);
    MendCards(save);
    MendCounts(save.diamond, save.loginDays);
    save.money = std::min(save.money, kMostMoney);
    for (auto entry = save.AdDataDic.begin(); entry != save.AdDataDic.end(); ++entry) {
        MendCounts(entry.value().playAdCount, entry.value().refuseAdCount);
    }
}

}  // namespace marrowfen
