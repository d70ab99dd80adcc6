/*
 * One sub-step that asks for a slot again on each run, so the role can move up with the line.
 */
#include "roles/steps/queue_in_room.h"

#include "roles/role.h"
#include "world/game_manager.h"

namespace marrowfen::RE::MetaEvents {

QueueInRoom::QueueInRoom(Role& role) : MetaEvent(role) {
    _stepActions = {[this] { Queue(); }};
}

void QueueInRoom::Queue() {
    _role.AI->SetAvoidance(false);
    Room& room = GameManager::GetInstance().GetRoom(_role.TargetUid);
    const std::optional<QueuePoint> slot = room.StartQueue(_role);
    if (!slot) {
        EndAsFailed();
    } else if (StandInLine(*slot) && room.IsFirstQueueRole(_role)) {
        // Heading the line is not enough: the role must also have reached its slot and turned
        // along it.
        SetStepCompleted();
    } else {
        Repeat();
    }
}

void QueueInRoom::OnExit() {
    MetaEvent::OnExit();
    _role.AI->SetAvoidance(true);
}

}  // namespace marrowfen::RE::MetaEvents
