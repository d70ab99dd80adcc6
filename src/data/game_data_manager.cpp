/*
 * Loads the save, repairs and indexes it, and writes it back. Init replaces the document, then
 * CountLevels finds the campuses and ParseCurMap lists the current one's records, both as raw
 * pointers into the document. Those pointers hold only while the document's vectors are not
 * resized, so a structural change needs the indexes rebuilt. SaveGame turns the live document into
 * text and hands it to the save file, and works only once IsInit is true.
 */
#include "data/game_data_manager.h"

#include <algorithm>

#include "core/events/player_notices.h"
#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/owed_rewards.h"
#include "data/save/save_file.h"
#include "data/save/save_json.h"
#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"

namespace marrowfen {
namespace {

// What marks the root's hour as moved.
constexpr int kHourMoved = -100;

constexpr const char* kUnsavedNotice = "存档失败，稍后会自动重试";

// A damaged store has been replaced by what could still be read of it; the store itself keeps
// that the player is to be told of what was lost.
void LogSalvage() {
    if (const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage()) {
        Log::Warning("{}", salvage->Summary());
    }
}

void ReturnToFirstCampus() {
    // The live value and the stored preference change together, so the next start opens the same
    // campus.
    Global::curMapID() = MapID::QingBei;
    Shared<Preferences>().SetInt(Global::kCurMapKey, ToInt(MapID::QingBei));
}

}  // namespace

GameDataManager::GameDataManager()
    : _file(std::make_unique<SaveFile>()), _data(std::make_unique<SaveData>()) {}

// Defined here because the header only declares SaveFile, and unique_ptr needs the complete type
// to delete it.
GameDataManager::~GameDataManager() = default;

bool& GameDataManager::IsInit() {
    return Global::Ready().gameDataManager;
}

void GameDataManager::Init() {
    // Faulty tables must fail here, and not be taken for a damaged save.
    GameConfigManager::instance();
    if (!GameConfigManager::IsInit()) {
        Fail("the tables are not loaded");
    }
    LogSalvage();
    SaveFile::Loaded loaded = _file->Load();
    if (loaded.isLoss) {
        PlayerNotices::TellOfLoss();
    }
    // The old document is kept, not destroyed, so pointers into it stay valid. CountLevels must
    // come next, as _mapData still points into the old one.
    _retired.push_back(std::exchange(_data, std::make_unique<SaveData>(std::move(loaded.save))));
    CountLevels();
    // A substitute save may have the current campus locked. This must be settled before the steps
    // below, which read the current campus.
    if (loaded.isSubstitute && GetMapData().isUnLocked != 1) {
        ReturnToFirstCampus();
    }
    // Both steps run before the test below, because calling them inside its condition could skip
    // the second.
    const bool pooled = PoolMoney();
    const bool tookOver = TakeOverOfflineTime();
    ParseCurMap();
    // Must come before SaveGame, which fails while this is false.
    IsInit() = true;
    if (!loaded.isStored || pooled || tookOver) {
        SaveGame();
    }
}

void GameDataManager::CountLevels() {
    const auto& items = GameConfigManager::instance().ItemConfig();
    for (MapData& map : _data->maps) {
        int total = 0;
        int top = 0;
        for (const BuildingData& building : map.buildings) {
            for (const RoomData& room : building.rooms) {
                for (const ItemData& item : room.items) {
                    // The top counts items in unbuilt buildings and rooms too, while the total
                    // counts built ones only. Two items with top level 10, one at level 4 in a
                    // built room and the other in an unbuilt room, give 4 of 20.
                    top += items.at(item.id).TopLevel();
                    total += building.IsBuilt() && room.IsBuilt() ? item.Lv : 0;
                }
            }
        }
        _mapData[map.id] = &map;
        _mapTotalLv[map.id] = total;
        _mapTotalMaxLv[map.id] = top;
    }
}

// A campus that an update adds brings its start money, on top of what the player has.
bool GameDataManager::PoolMoney() {
    float sum = 0;
    for (MapData& map : _data->maps) {
        // Emptying each campus as it is read keeps its money from being added again at the next
        // load.
        sum += std::exchange(map.money, 0);
    }
    // With 100 in hand and campuses holding 50 and 200, the player gets 350. A negative balance
    // starts from 0.
    _data->money = std::max(_data->money, 0.0F) + std::max(sum, 0.0F);
    return sum > 0;
}

bool GameDataManager::TakeOverOfflineTime() {
    // A usable time in the root is kept; an empty or abandoned one is replaced by the current
    // campus's, and true asks Init to save it.
    if (!_data->offLineTime.empty() && _data->offLineTime != SaveData::kAbandonedTime) {
        return false;
    }
    _data->offLineTime = GetMapData().offLineTime;
    return true;
}

void GameDataManager::ParseCurMap() {
    _buildingDatas.clear();
    _roomDatas.clear();
    _itemDatas.clear();
    for (BuildingData& building : GetMapData().buildings) {
        // Pushed in stored order, so a building's index means its position among those with the
        // same id.
        _buildingDatas[building.id].push_back(&building);
        for (RoomData& room : building.rooms) {
            _roomDatas[room.id].push_back(&room);
            for (ItemData& item : room.items) {
                _itemDatas[item.id].push_back(&item);
            }
        }
    }
}

void GameDataManager::SaveGame() {
    if (!IsInit()) {
        Fail("a save that never loaded cannot be written");
    }
    const bool isWritten = _file->Write(SaveText());
    // Once, until a save gets through again.
    if (!isWritten && !_isUnsavedTold) {
        PlayerNotices::Tell(kUnsavedNotice);
    }
    _isUnsavedTold = !isWritten;
}

void GameDataManager::SettleAndSave() {
    // Settling comes first so that the rewards are part of the document being written.
    SettleOwed();
    SaveGame();
}

std::string GameDataManager::SaveText() const {
    return ToJson(*_data).Dump();
}

void GameDataManager::Clear() {
    // Until Init sets this again, SaveGame fails, so the old document cannot be written back after
    // the erase.
    IsInit() = false;
    ForgetOwed();
    _file->Erase();
    Init();
}

MapData& GameDataManager::GetMapData() {
    const auto found = _mapData.find(Global::curMapID());
    if (found == _mapData.end()) {
        Fail("campus {} has no record", ToInt(Global::curMapID()));
    }
    return *found->second;
}

MapData& GameDataManager::GetMapData(MapID mapID) {
    const auto found = _mapData.find(mapID);
    // The assignment belongs to the last operand, so the spare record is reset only on a miss.
    return found != _mapData.end() ? *found->second : _unkeptMap = MapData();
}

int GameDataManager::GetOfflineHour(MapID mapID) {
    if (mapID == MapID::QingBei && _data->offLineHour != kHourMoved) {
        // The root's hour moves to this campus once: a root hour of 5 becomes the campus's, and
        // the marker left behind stops later calls. The save keeps the move, so this getter can
        // write to the store.
        SetOfflineHour(mapID, std::exchange(_data->offLineHour, kHourMoved));
        SaveGame();
    }
    return GetMapData(mapID).offLineHour;
}

void GameDataManager::RemoveStudent(Uid registerUid) {
    std::vector<StudentData>& students = GetMapData().students;
    const auto found = std::ranges::find(students, registerUid, &StudentData::registerUid);
    if (found != students.end()) {
        students.erase(found);
    }
}

void GameDataManager::UpdateStudentData(Uid registerUid, std::vector<float> property, int sex) {
    // Replaces the student's record or appends a new one. Appending may move the vector, so do not
    // hold references to students across this call.
    std::vector<StudentData>& students = GetMapData().students;
    const auto found = std::ranges::find(students, registerUid, &StudentData::registerUid);
    (found != students.end() ? *found : students.emplace_back()) = {registerUid,
                                                                    std::move(property), sex};
}

}  // namespace marrowfen
