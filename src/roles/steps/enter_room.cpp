/*
 * Brings a role into a room in two sub-steps: the walk to the door, which may be stopped, and the
 * passage through it, which may not.
 */
#include "roles/steps/enter_room.h"

#include "roles/role.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {
namespace {

constexpr uint32_t kEnteringLayer = 8;

}  // namespace

EnterRoom::EnterRoom(Role& role) : MetaEvent(role) {
    _stepActions = {[this] { WalkToRoomDoor(); }, [this] { PassDoor(); }};
}

void EnterRoom::WalkToRoomDoor() {
    isCanStop = true;
    _role.AI->SetAvoidanceLayer(kEnteringLayer);
    WalkAlong(PathManager::GetInstance().GetRoleRoomPath(_role, PathManager::SeekDir::ToIn));
}

void EnterRoom::PassDoor() {
    isCanStop = false;
    WalkAlong(PathManager::GetInstance().GetRoleRoomPath(_role, PathManager::SeekDir::InToOut));
    // Set as the passage is started, not when the role arrives.
    _role.IsInRoom = true;
    _role.AI->SetAvoidance(false);
}

void EnterRoom::OnExit() {
    MetaEvent::OnExit();
    _role.AI->constrainInsideGraph = true;
    // Undoes the change made in PassDoor.
    _role.AI->SetAvoidance(true);
}

}  // namespace marrowfen::RE::MetaEvents
