// The controller of a campus scene, which lives as long as the scene does. It gives every building,
// room, item and point its identifier, finds them again, and keeps the list of live characters.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/constants/ids.h"
#include "core/mono_singleton.h"
#include "core/world_uid.h"
#include "engine/base/ordered_map.h"
#include "world/campus/building.h"
#include "world/campus/item.h"
#include "world/campus/room.h"
#include "world/role_base.h"

namespace marrowfen {

class GameManager : public MonoSingletonAuto<GameManager> {
public:
    using Buildings = std::vector<Ref<Building>>;
    using Rooms = std::vector<Ref<Room>>;
    using Items = std::vector<Ref<Item>>;
    using Roles = std::vector<Ref<RoleBase>>;

    static void Describe(Fields<GameManager>& fields);
    static bool& IsInit();

    // By any identifier that lies within the thing; these fail when there is no such thing.
    Room& GetRoom(Uid uid) const;
    Item& GetItem(Uid uid) const;
    Item::ItemPoint& GetPoint(Uid uid) const { return GetItem(uid).PointOf(uid); }
    const Items& GetItemsByItemId(ItemID id) const;

    // By position; null when there is no such thing.
    Building* GetBuilding(BuildingID bId, int bIdx) const;
    Room* GetRoom(BuildingID bId, int bIdx, int rIdx) const;
    Item* GetItem(BuildingID bId, int bIdx, int rIdx, int iIdx) const;

    // In scene order; empty when there are none.
    const Buildings& GetBuildings() const { return _allBuildings; }
    const Buildings& GetBuildings(BuildingID bId) const;
    const Rooms& GetRooms() const { return _allRooms; }
    const Rooms& GetRoomsByRoomId(RoomID id) const;
    const Rooms& GetRoomsByType(RoomType type) const;
    const Items& GetItems() const { return _allItems; }

    // The built room of that kind with the fewest inside, then the fewest on their way; or null.
    Room* GetMinRoleRoom(RoomID rid) const;
    Room* GetMinRoleRoomInBuilding(RoomID rid, Uid buildingUid) const;

    // Point searches; 0 means none.
    Uid GetNoStudentTargetItemPointInRoom(Uid roomUid, ItemID iid) const;
    Uid GetNoTeacherTargetJiangTaiPoint() const;
    Uid GetMinQueueItemPoint(const RoleBase& role, ItemID iid) const;
    // A point that no live role of the kind has as its own.
    Uid RoleRegisterPoint(ItemID itemId, RoleID roleId) const;
    Uid RoleRegisterPoint(const Item& item, RoleID roleId) const;
    // The lectern (JiangTai) in that room that a teacher is at or heading for.
    std::optional<Uid> isHaveTeachInJiangTai(Uid roomUid) const;
    // Whoever stands on the other side of an item where one person serves another; or null.
    RoleBase* GetOtherRole(RoleID me, Uid uid) const;

    void AddRole(RoleID id, RoleBase& role) { RoleDic[id].emplace_back(&role); }
    // Also destroys the character.
    void RemoveRole(RoleBase& role);
    // Empty for a kind that has never been on this campus.
    const Roles& RolesOf(RoleID id) const;
    int GetRoleAmount(RoleID id) const { return static_cast<int>(RolesOf(id).size()); }
    int GetRegRoleAmount(RoleID id) const;
    int GetUnRegRoleAmount(RoleID id) const { return GetRoleAmount(id) - GetRegRoleAmount(id); }
    int GetWorkerAmountInBuilding(RoleID id, BuildingID bId, int bIdx) const;
    // The points of bought items that are meant for exactly that kind; and those nobody owns.
    int GetItemPointAmount(ItemID itemId, RoleID roleId) const;
    int GetIdleItemPointAmount(ItemID itemId, RoleID roleId) const;

    // The seconds that the items of a supervisor's room add to the time she sweeps.
    static float GetSuSheItemCdAdd(BuildingID buildingID, int buildingIndex, int roomIndex);
    // The lowest of the room's items that serve a need; or null.
    static Item* GetRoomMinLevelItem(const Room& room, int propId);
    static bool ItemIsMaxLv(const Item& item);
    static std::string NumbersInStringsAddSpace(std::string_view str);

    int FrameRate = 60;
    Ref<Node> root;
    // Live characters by kind, each list in order of arrival.
    OrderedMap<RoleID, Roles> RoleDic;
    // How many students are in the running graduation, and how many of them are in place.
    int GraduatingStudent = 0;
    int GraduateWaitingStudent = 0;

private:
    void Init() override;

    void InitList();
    void Register(Building& building);
    void Register(Room& room, Uid buildingUid);
    void Register(Item& item, Uid roomUid);
    std::vector<Uid> BoughtPoints(ItemID itemId, RoleID roleId) const;
    bool IsOwned(RoleID kind, Uid pointUid) const;
    bool IsWanted(RoleID kind, Uid pointUid) const;
    RoleBase* RoleStandingAt(RoleID kind, Uid pointUid) const;

    Buildings _allBuildings;
    Rooms _allRooms;
    Items _allItems;
    std::unordered_map<Uid, Ref<Building>> _buildings;
    std::unordered_map<Uid, Ref<Room>> _rooms;
    std::unordered_map<Uid, Ref<Item>> _items;
    std::unordered_map<BuildingID, Buildings> _idBuildings;
    std::unordered_map<RoomID, Rooms> _idRooms;
    std::unordered_map<RoomType, Rooms> _typeRooms;
    std::unordered_map<ItemID, Items> _idItems;
    Items _jiangTais;
};

}  // namespace marrowfen
