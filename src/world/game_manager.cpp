// The registry: the walk that fills it, and its lookups. The searches that characters plan with are
// in game_manager_searches.cpp.
#include "world/game_manager.h"

#include <algorithm>

#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

// Finds a list without adding an entry for a missing key, as operator[] would. The empty list is
// static so that the returned reference stays valid after the call.
template <class Table>
const auto& ListOrEmpty(const Table& table, typename Table::key_type key) {
    static const typename Table::mapped_type kEmpty;
    const auto entry = table.find(key);
    return entry == table.end() ? kEmpty : entry->second;
}

// A miss gives null and is not logged, so the caller decides what absence means.
template <class T>
T* Lookup(const std::unordered_map<Uid, Ref<T>>& table, Uid uid) {
    const auto entry = table.find(uid);
    return entry == table.end() ? nullptr : entry->second.Get();
}

// For identifiers that must exist: a miss fails with the identifier in hexadecimal instead of
// returning null.
template <class T>
T& Require(const std::unordered_map<Uid, Ref<T>>& table, Uid uid) {
    if (T* found = Lookup(table, uid)) {
        return *found;
    }
    Fail("nothing is registered as {:#x}", uid);
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Field("FrameRate", &GameManager::FrameRate).Field("root", &GameManager::root);
}
MARROWFEN_COMPONENT(GameManager);

bool& GameManager::IsInit() {
    return Global::Ready().gameManager;
}

// A root set in the scene wins over the search by name. The registry is filled before the routines
// start, since they may look things up in it. Without a root the error is logged and the routines
// start all the same.
void GameManager::Init() {
    Runtime::Current().SetTargetFrameRate(FrameRate);
    if (!root) {
        root = Shared<Scenes>().Find("Environment");
    }
    if (root) {
        // A faulty scene must not keep the campus's routines from starting.
        Guarded("the registry", [this] { InitList(); });
    } else {
        Log::Error("没有找到建筑根节点");
    }
    MapStart().StartRoutines(*this);
}

void GameManager::InitList() {
    for (Building* building : root->AllInChildren<Building>()) {
        Register(*building);
    }
}

// A building's index must equal its place among buildings of the same id, because the identifiers
// of its rooms, items and points are built on it. If three buildings carry indexes 0, 0 and 2, the
// second is changed to 1 and the third is kept. The correction has to come before the identifier
// is made.
void GameManager::Register(Building& building) {
    Buildings& sameId = _idBuildings[building.id];
    if (const auto next = static_cast<int>(sameId.size()); building.index != next) {
        Log::Error("{}的Index相同了。强制更换为{}", EnumName(building.id), next);
        building.index = next;
    }
    building.Uid = Global::GetBuildingUid(building.id, building.index);
    sameId.emplace_back(&building);
    _allBuildings.emplace_back(&building);
    _buildings.emplace(building.Uid, &building);
    for (const Ref<Room>& room : building.rooms) {
        // Empty slots in the building's list are skipped.
        if (room) {
            Register(*room, building.Uid);
        }
    }
}

// The building's identifier must be final by now. Unlike a building's, the room's index is used as
// it stands.
void GameManager::Register(Room& room, Uid buildingUid) {
    room.Uid = Global::GetRoomUid(buildingUid, room.index);
    _allRooms.emplace_back(&room);
    _rooms.emplace(room.Uid, &room);
    _idRooms[room.id].emplace_back(&room);
    // The type is not stored with the room but looked up in the configuration by its id.
    _typeRooms[GameConfigManager::instance().GetRoomType(room.id)].emplace_back(&room);
    for (const Ref<Item>& item : room.items) {
        Register(*item, room.Uid);
    }
}

void GameManager::Register(Item& item, Uid roomUid) {
    item.Uid = Global::GetItemUid(roomUid, item.index());
    _allItems.emplace_back(&item);
    _items.emplace(item.Uid, &item);
    _idItems[item.id].emplace_back(&item);
    // Lecterns get a list of their own so that the teacher searches need not walk all items. They
    // are listed whether bought or not, so a search that needs a bought one must check Lv itself.
    if (item.IsLectern()) {
        _jiangTais.emplace_back(&item);
    }
    // A point's identifier comes from its place in the item's list, so reordering the points
    // changes their identifiers.
    int position = 0;
    for (Item::ItemPoint& point : item.points) {
        point.uid = Global::GetPointUid(item.Uid, position++);
    }
}

// The identifier is first cut down to its room part, which is why that of an item or point inside
// the room works too.
Room& GameManager::GetRoom(Uid uid) const {
    return Require(_rooms, Global::GetRoomUid(uid));
}

Item& GameManager::GetItem(Uid uid) const {
    return Require(_items, Global::GetItemUid(uid));
}

// Unlike the other list lookups, this one treats an empty result as a failure, so callers may rely
// on at least one item.
const GameManager::Items& GameManager::GetItemsByItemId(ItemID id) const {
    const Items& items = ListOrEmpty(_idItems, id);
    if (items.empty()) {
        Fail("this campus has no {}", EnumName(id));
    }
    return items;
}

Building* GameManager::GetBuilding(BuildingID bId, int bIdx) const {
    return Lookup(_buildings, Global::GetBuildingUid(bId, bIdx));
}

Room* GameManager::GetRoom(BuildingID bId, int bIdx, int rIdx) const {
    return Lookup(_rooms, Global::GetRoomUid(bId, bIdx, rIdx));
}

Item* GameManager::GetItem(BuildingID bId, int bIdx, int rIdx, int iIdx) const {
    return Lookup(_items, Global::GetItemUid(Global::GetRoomUid(bId, bIdx, rIdx), iIdx));
}

const GameManager::Buildings& GameManager::GetBuildings(BuildingID bId) const {
    return ListOrEmpty(_idBuildings, bId);
}

const GameManager::Rooms& GameManager::GetRoomsByRoomId(RoomID id) const {
    return ListOrEmpty(_idRooms, id);
}

const GameManager::Rooms& GameManager::GetRoomsByType(RoomType type) const {
    return ListOrEmpty(_typeRooms, type);
}

// The character leaves the list before its node is destroyed, so later searches do not meet it. If
// its kind has no list, nothing happens and the node stays.
void GameManager::RemoveRole(RoleBase& role) {
    if (RoleDic.contains(role.RoleId)) {
        role.RegisterPointUid = 0;
        std::erase(RoleDic.at(role.RoleId), &role);
        role.GetNode().Destroy();
    }
}

const GameManager::Roles& GameManager::RolesOf(RoleID id) const {
    return ListOrEmpty(RoleDic, id);
}

// A RegisterPointUid of 0 means that the character owns no point.
int GameManager::GetRegRoleAmount(RoleID id) const {
    return static_cast<int>(std::ranges::count_if(
        RolesOf(id), [](const auto& role) { return role->RegisterPointUid != 0; }));
}

int GameManager::GetWorkerAmountInBuilding(RoleID id, BuildingID bId, int bIdx) const {
    return static_cast<int>(std::ranges::count_if(
        RolesOf(id), [=](const auto& role) { return role->WorksInBuilding(bId, bIdx); }));
}

// Lv 0 marks an item that is not bought. The points keep scene order, which RoleRegisterPoint
// relies on to hand out the first free one.
std::vector<Uid> GameManager::BoughtPoints(ItemID itemId, RoleID roleId) const {
    std::vector<Uid> uids;
    for (const Ref<Item>& item : ListOrEmpty(_idItems, itemId)) {
        for (const Item::ItemPoint& point : item->points) {
            if (item->Lv > 0 && point.roleId == roleId) {
                uids.push_back(point.uid);
            }
        }
    }
    return uids;
}

// Works from the saved room data, not from the scene's items. If two matching items give 5 and 3
// seconds at their present levels, the result is 8; a room without data gives 0.
float GameManager::GetSuSheItemCdAdd(BuildingID buildingID, int buildingIndex, int roomIndex) {
    const RoomData* room =
        GameDataManager::instance().GetRoomData(buildingID, buildingIndex, roomIndex);
    if (!room) {
        return 0;
    }
    float seconds = 0;
    for (const auto& [id, row] : GameConfigManager::instance().ItemConfig()) {
        const auto item = std::ranges::find(room->items, id, &ItemData::id);
        // The row's interaction list must consist of exactly this one entry; a row that has others
        // besides it is not counted.
        if (item != room->items.end() && item->Lv > 0 &&
            row.interactID == std::vector{ItemConfig::kDormitoryCd}) {
            seconds += row.Level(item->Lv).time;
        }
    }
    return seconds;
}

// Whether an item serves the need is read from its level 1 row, whatever level it has now. Items
// not bought yet take part with Lv 0, so with levels 2, 0 and 0 the second item is returned: the
// strict comparison keeps the earlier one on a tie.
Item* GameManager::GetRoomMinLevelItem(const Room& room, int propId) {
    Item* lowest = nullptr;
    for (const Ref<Item>& item : room.items) {
        const bool serves = std::ranges::count(item->Row().Level(1).valueIds,
                                               static_cast<StudentPropertyName>(propId)) > 0;
        if (serves && (!lowest || item->Lv < lowest->Lv)) {
            lowest = item.Get();
        }
    }
    return lowest;
}

// Each level has one row, so with three rows Lv 3 is the highest. cmp_equal compares the signed
// level with the unsigned size without converting either.
bool GameManager::ItemIsMaxLv(const Item& item) {
    return std::cmp_equal(item.Lv, item.Row().datachangearray.size());
}

// Puts a space before and after each run of digits: "Lv3to12" becomes "Lv 3 to 12 ", including the
// space at the end. Each pass cuts off the part already handled.
std::string GameManager::NumbersInStringsAddSpace(std::string_view str) {
    constexpr std::string_view kDigits = "0123456789";
    std::string spaced;
    for (size_t start = str.find_first_of(kDigits); start != std::string_view::npos;
         start = str.find_first_of(kDigits)) {
        // When the digits reach the end of the text the search gives npos, which min turns into
        // the text's length.
        const size_t end = std::min(str.find_first_not_of(kDigits, start), str.size());
        const std::string_view number = str.substr(start, end - start);
        Log::Debug("--------------- s--------{}", number);
        spaced += fmt::format("{} {} ", str.substr(0, start), number);
        str.remove_prefix(end);
    }
    return spaced.append(str);
}

}  // namespace marrowfen
