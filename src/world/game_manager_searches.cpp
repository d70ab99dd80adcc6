// The registry's searches for rooms, points and partners. Ties go to the first in scene order.
#include <algorithm>

#include "core/global.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// Pairs compare their first numbers and use the second only on a tie: (2, 0) beats (2, 1), and (1,
// 5) beats both. The strict comparison keeps the earlier room when both are equal.
Room* LeastCrowded(const GameManager::Rooms& rooms, RoomID rid) {
    const auto crowd = [](const Room& room) {
        return std::pair(room.RoleNum, room.WillEnterRoleNum);
    };
    Room* best = nullptr;
    for (const Ref<Room>& room : rooms) {
        // The id is checked here because a building's own list mixes kinds of room and may hold
        // empty slots.
        if (room && room->IsBuilt && room->id == rid && (!best || crowd(*room) < crowd(*best))) {
            best = room.Get();
        }
    }
    return best;
}

// Logs the miss and gives 0, the value that stands for no point.
Uid NoPointFor(ItemID itemId, RoleID roleId) {
    Log::Error("没有找到符合的点:{0}->{1})", EnumName(itemId), EnumName(roleId));
    return 0;
}

}  // namespace

Room* GameManager::GetMinRoleRoom(RoomID rid) const {
    return LeastCrowded(GetRoomsByRoomId(rid), rid);
}

// Any identifier inside the building will do, as it is cut down to the building part first. An
// unknown building is logged and gives null, as does one without a matching built room.
Room* GameManager::GetMinRoleRoomInBuilding(RoomID rid, Uid buildingUid) const {
    const auto building = _buildings.find(Global::GetBuildingUid(buildingUid));
    if (building == _buildings.end()) {
        Log::Error("没有在此建筑物找到目标room:{}", EnumName(rid));
        return nullptr;
    }
    return LeastCrowded(building->second->rooms, rid);
}

// A point that is not in use may still be somebody's destination, so the targets and wishes of
// students and customers are checked as well. Only the one point that the item offers is tested;
// if it is wanted, the search moves on to the next item.
Uid GameManager::GetNoStudentTargetItemPointInRoom(Uid roomUid, ItemID iid) const {
    for (const Ref<Item>& item : GetRoom(roomUid).items) {
        if (item->id != iid || item->Lv == 0) {
            continue;
        }
        const Item::ItemPoint* point = item->GetNoUsingPoint(RoleID::XueSheng);
        if (point && !IsWanted(RoleID::XueSheng, point->uid) &&
            !IsWanted(RoleID::Customer, point->uid)) {
            return point->uid;
        }
    }
    return 0;
}

// Takes the first bought lectern on the campus, in any room, whose teacher point is neither in use
// nor wanted by another teacher.
Uid GameManager::GetNoTeacherTargetJiangTaiPoint() const {
    for (const Ref<Item>& lectern : _jiangTais) {
        const Item::ItemPoint* point = lectern->GetNoUsingPoint(RoleID::LaoShi);
        if (lectern->Lv > 0 && point && !IsWanted(RoleID::LaoShi, point->uid)) {
            return point->uid;
        }
    }
    return 0;
}

// The room is the one that holds the role's present target, so that target must be set. The first
// bought item with a point for the role's kind decides, and the items after it are not compared.
Uid GameManager::GetMinQueueItemPoint(const RoleBase& role, ItemID iid) const {
    for (const Ref<Item>& item : GetRoom(role.TargetUid).items) {
        if (item->id == iid && item->Lv > 0) {
            if (const Item::ItemPoint* point = item->GetPoint(role.RoleId)) {
                return point->uid;
            }
        }
    }
    return 0;
}

// Nothing is reserved here. The point counts as free until a role of this kind stores it in
// RegisterPointUid, so the caller must do that before the next search or two roles get the same
// point.
Uid GameManager::RoleRegisterPoint(ItemID itemId, RoleID roleId) const {
    for (const Uid point : BoughtPoints(itemId, roleId)) {
        if (!IsOwned(roleId, point)) {
            Log::Debug("学生 注册点位->{0}->{1}->{2:x}", EnumName(itemId), EnumName(roleId), point);
            return point;
        }
    }
    return NoPointFor(itemId, roleId);
}

// Searches one given item and does not look at its level. The kind needs a list in RoleDic, so a
// role must have been added before it can find a point here.
Uid GameManager::RoleRegisterPoint(const Item& item, RoleID roleId) const {
    for (const Item::ItemPoint& point : item.points) {
        if (point.roleId == roleId && RoleDic.contains(roleId) && !IsOwned(roleId, point.uid)) {
            Log::Debug("工作人员 注册点位->{0}->{1}->{2:x}", EnumName(item.id), EnumName(roleId),
                       point.uid);
            return point.uid;
        }
    }
    return NoPointFor(item.id, roleId);
}

std::optional<Uid> GameManager::isHaveTeachInJiangTai(Uid roomUid) const {
    for (const Ref<Item>& lectern : _jiangTais) {
        // Both sides are cut down to the room part, so the argument may also be the identifier of
        // something inside the room.
        if (Global::GetRoomUid(lectern->Uid) != Global::GetRoomUid(roomUid)) {
            continue;
        }
        const Item::ItemPoint* point = lectern->GetPoint(RoleID::LaoShi);
        const auto isThere = [point](const auto& teacher) {
            return teacher->TargetUid == point->uid;
        };
        // The point is tested first because the lambda reads through it.
        if (point && std::ranges::any_of(RolesOf(RoleID::LaoShi), isThere)) {
            return lectern->Uid;
        }
    }
    return std::nullopt;
}

// Customers use the points marked for students, so a customer is treated as a student when its own
// side is skipped. For a customer at an item with a student point and a teacher point, the first
// is passed over and the teacher standing at the second is returned.
RoleBase* GameManager::GetOtherRole(RoleID me, Uid uid) const {
    const RoleID ownKind = me == RoleID::Customer ? RoleID::XueSheng : me;
    for (const Item::ItemPoint& point : GetItem(uid).points) {
        if (point.roleId == ownKind) {
            continue;
        }
        // Either kind may stand at such a point, so students are looked up first and then
        // customers. The search ends here even if nobody is there.
        if (Global::isStudentOrCustomer(point.roleId)) {
            RoleBase* student = RoleStandingAt(RoleID::XueSheng, point.uid);
            return student ? student : RoleStandingAt(RoleID::Customer, point.uid);
        }
        if (RoleDic.contains(point.roleId)) {
            return RoleStandingAt(point.roleId, point.uid);
        }
    }
    return nullptr;
}

int GameManager::GetItemPointAmount(ItemID itemId, RoleID roleId) const {
    return static_cast<int>(BoughtPoints(itemId, roleId).size());
}

// With five bought points of which two are owned, the result is 3.
int GameManager::GetIdleItemPointAmount(ItemID itemId, RoleID roleId) const {
    return static_cast<int>(std::ranges::count_if(
        BoughtPoints(itemId, roleId), [&](Uid point) { return !IsOwned(roleId, point); }));
}

// Ownership is not stored with the point. It is worked out from the live roles, so removing a role
// frees its point.
bool GameManager::IsOwned(RoleID kind, Uid pointUid) const {
    return std::ranges::any_of(
        RolesOf(kind), [pointUid](const auto& role) { return role->RegisterPointUid == pointUid; });
}

// Covers the role's present target and the one it wishes to take next, so a point is not given out
// twice.
bool GameManager::IsWanted(RoleID kind, Uid pointUid) const {
    return std::ranges::any_of(RolesOf(kind), [pointUid](const auto& role) {
        return role->TargetUid == pointUid || role->WishTargetUid == pointUid;
    });
}

// Having the point as target is not enough: a role still walking there is not returned.
RoleBase* GameManager::RoleStandingAt(RoleID kind, Uid pointUid) const {
    for (const Ref<RoleBase>& role : RolesOf(kind)) {
        if (role->TargetUid == pointUid && role->IsInPosition) {
            return role.Get();
        }
    }
    return nullptr;
}

}  // namespace marrowfen
