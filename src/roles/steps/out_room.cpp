/*
 * Leaves the room in two walks, to a door and through it, and OnExit puts avoidance and the graph
 * limit back however far the walks got.
 */
#include "roles/steps/out_room.h"

#include "roles/role.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {
namespace {

constexpr uint32_t kLeavingLayer = 4;
// New students leave by this door of the registration room, clear of those coming in.
constexpr int kRegisteredDoor = 0;

}  // namespace

OutRoom::OutRoom(Role& role) : MetaEvent(role) {
    _stepActions = {[this] { WalkToRoomDoor(); }, [this] { PassDoor(); }};
}

void OutRoom::WalkToRoomDoor() {
    Room& room = GameManager::GetInstance().GetRoom(_role.TargetUid);
    room.RemoveQueue(_role);
    // Whatever the target was within the room, it becomes the room itself before either path is
    // asked for.
    _role.TargetUid = room.Uid;
    _role.AI->SetAvoidanceLayer(kLeavingLayer);
    // A student with a register point, that is a nonzero uid, leaves the registration room by door
    // 0; other roles and rooms use the nearest.
    const bool hasRegistered = room.id == RoomID::RegisterRoom &&
                               _role.RoleId == RoleID::XueSheng && _role.RegisterPointUid != 0;
    const int door = hasRegistered ? kRegisteredDoor : PathManager::kNearestDoor;
    WalkAlong(PathManager::GetInstance().GetRoleRoomPath(_role, PathManager::SeekDir::ToOut, door));
}

void OutRoom::PassDoor() {
    _role.SetObjectShow(Props::kNone);
    WalkAlong(PathManager::GetInstance().GetRoleRoomPath(_role, PathManager::SeekDir::OutToIn));
    _role.AI->SetAvoidance(false);
}

void OutRoom::OnExit() {
    MetaEvent::OnExit();
    _role.IsInRoom = false;
    _role.AI->constrainInsideGraph = true;
    _role.AI->SetAvoidance(true);
}

}  // namespace marrowfen::RE::MetaEvents
