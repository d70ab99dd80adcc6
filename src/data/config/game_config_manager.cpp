/*
 * Reads the config tables into memory and answers lookups that need more than one of them. Init
 * loads the whole set through the Load overloads, which turn rows into maps by key or keep them as
 * lists, and then raises the ready flag. A repeated key or an unreadable row ends the loading with
 * a message that names the table. The lookups combine these tables with the current campus or with
 * records that the caller passes in.
 */
#include "data/config/game_config_manager.h"

#include <algorithm>

#include "core/global.h"
#include "data/save/save_data.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace marrowfen {
namespace {

template <class Row>
std::vector<Row> ReadRows(std::string_view table) {
    const std::string path = fmt::format("Config/{}", table);
    const Json rows = Resources::Read(path);
    // The error is caught to put the table's path in front of it. Columns that a row does not
    // describe are skipped without an error.
    try {
        return ReadAs<std::vector<Row>>(rows, {.source = path, .ignoreUnknownKeys = true});
    } catch (const Failure& error) {
        Fail("{}: {}", path, error.what());
    }
}

// A second row with the same key is an error, where a plain emplace would drop it silently.
template <class Key, class Value>
void AddOnce(OrderedMap<Key, Value>& rows, Key key, Value value, std::string_view table) {
    if (!rows.emplace(key, std::move(value)).second) {
        Fail("Config/{} repeats the key {}", table, static_cast<int>(key));
    }
}

template <class Row, class Key>
OrderedMap<Key, Row> Keyed(const std::vector<Row>& rows, Key Row::*key, std::string_view table) {
    OrderedMap<Key, Row> keyed;
    for (const Row& row : rows) {
        AddOnce(keyed, row.*key, row, table);
    }
    return keyed;
}

// The key is the id unless another member is passed, as for events (roomId) and activities
// (roomType).
template <class Row, class Key>
void Load(std::string_view table, OrderedMap<Key, Row>& rows, Key Row::*key = &Row::id) {
    rows = Keyed(ReadRows<Row>(table), key, table);
}

template <class Row>
void Load(std::string_view table, std::vector<Row>& rows) {
    rows = ReadRows<Row>(table);
}

// A table with a list of rows for each campus.
template <class CampusRow, class Row, class Inner>
void Load(std::string_view table, OrderedMap<MapID, Inner>& campuses,
          std::vector<Row> CampusRow::*rows) {
    // Passing a member that is a list of rows selects this overload. Ids must be unique within a
    // campus only: two campuses may both have a task 1.
    for (const CampusRow& campus : ReadRows<CampusRow>(table)) {
        AddOnce(campuses, campus.id, Keyed(campus.*rows, &Row::id, table), table);
    }
}

ConfigTables LoadTables() {
    ConfigTables tables;
    Load("actionConfig", tables.actions);
    Load("meshConfig", tables.meshes);
    Load("roomConfig", tables.rooms);
    Load("itemConfig", tables.items);
    Load("buildingConfig", tables.buildings);
    Load("schedule", tables.timetables, &MapSchedule::schedule);
    Load("roleConfig", tables.roles);
    Load("mapConfig", tables.maps);
    Load("taskConfig", tables.tasks, &MapTaskConfig::tasks);
    Load("guideConfig", tables.guides);
    Load("tipsConfig", tables.tips);
    Load("eventConfig", tables.events, &EventConfig::roomId);
    Load("studentActivities", tables.activities, &RoomCondition::roomType);
    Load("cardConfig", tables.cards);
    Load("cardBoxConfig", tables.cardBoxes);
    Load("sevenLoginConfig", tables.logins);
    Load("goodSpecialConfig", tables.goodSpecials);
    Load("badSpecialConfig", tables.badSpecials);
    Load("dialogBubbleConfig", tables.bubbles);
    Load("textConfig", tables.texts);
    return tables;
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

GameConfigManager::GameConfigManager() = default;
GameConfigManager::~GameConfigManager() = default;

// The flag lives outside the object, so asking for it does not create the manager and start the
// loading.
bool& GameConfigManager::IsInit() {
    return Global::Ready().gameConfigManager;
}

void GameConfigManager::Init() {
    // The set is built apart and assigned when complete, so a failure leaves the flag down.
    _tables = LoadTables();
    IsInit() = true;
    Log::Info("config init finish");
}

// The campus is looked up at each call; a reference kept from before a change of campus still
// shows the old timetable.
const Timetable& GameConfigManager::ActivitySchedule() const {
    return _tables.timetables.at(Global::curMapID());
}

const TaskTable& GameConfigManager::TaskConfig() const {
    return _tables.tasks.at(Global::curMapID());
}

RoomType GameConfigManager::GetRoomType(RoomID roomId) const {
    return _tables.rooms.at(roomId).type;
}

ActivitySchedule GameConfigManager::GetScheduleByBuildingId(BuildingID buildingID,
                                                            RoomID roomId) const {
    if (roomId == RoomID{}) {
        const std::vector<RoomID>& roomIds = _tables.buildings.at(buildingID).roomIds;
        // Also true for a building without rooms, for which at(0) then fails.
        if (roomIds.size() != 1) {
            Log::Warning("建筑包含多个room: {}, 取第一个建筑, 如需要请指定", ToInt(buildingID));
        }
        roomId = roomIds.at(0);
    }
    const RoomType type = GetRoomType(roomId);
    for (const auto& [id, entry] : ActivitySchedule()) {
        if (Holds(entry.impactRoomTypes, type)) {
            return entry;
        }
    }
    return {};
}

float GameConfigManager::GetItemCheckTime(const ItemData& itemData, const RoomData& roomData,
                                          int returnLv) const {
    // Level 0 has no row, so it is timed as level 1.
    float time = _tables.items.at(itemData.id).Level(std::max(returnLv, 1)).time;
    for (const ItemData& other : roomData.items) {
        const auto& row = _tables.items.at(other.id);
        // Compared by address, so another item with the same id still counts; a copy of the record
        // would not be recognised as itself. Items below level 1 add nothing. With 10 seconds of
        // its own and a helper whose level gives 3, the result is 13.
        if (&other != &itemData && other.Lv >= 1 && row.InteractsWith(itemData.id)) {
            time += row.Level(other.Lv).time;
        }
    }
    return time;
}

std::vector<RoleConfig> GameConfigManager::GetRoleConfigByBuildingID(BuildingID id) const {
    // Inside the class the bare name means the method RoleConfig(), hence the qualified type.
    std::vector<marrowfen::RoleConfig> roles;
    for (const auto& [roleId, role] : _tables.roles) {
        if (Holds(role.targetBuildIds, id)) {
            roles.push_back(role);
        }
    }
    return roles;
}

}  // namespace marrowfen
