/*
 * Takes a teacher through one class as a chain of steps numbered by MetaEventName. WishTargetUid
 * must hold the lectern before the event is entered, because OnEnter turns it into the target.
 * MoveNextTarget then leads from step to step.
 */
#include "roles/staff/go_to_shang_ke.h"

#include "roles/staff/teacher.h"
#include "roles/steps/enter_room.h"
#include "roles/steps/out_room.h"
#include "roles/steps/shang_ke.h"
#include "world/game_manager.h"

namespace marrowfen::RE {

RE_GoToShangKe::RE_GoToShangKe(Teacher& teacher) : RoleEvent(teacher), _teacher(teacher) {
    AddStep<MetaEvents::EnterRoom>(teacher);
    AddStep<MetaEvents::ShangKe>(teacher);
    AddStep<MetaEvents::OutRoom>(teacher);
    AddOutSchoolStep();
}

void RE_GoToShangKe::OnEnter() {
    RoleEvent::OnEnter();
    // The wish is used up here and goes back to 0.
    role.TargetUid = std::exchange(role.WishTargetUid, 0);
    GameManager::GetInstance().GetRoom(role.TargetUid).CheckLackWorker();
    EnterEvent(EnterRoom);
}

void RE_GoToShangKe::RoleActionCondition() {
    // One who comes early waits at the lectern for the period to begin.
    if (!_teacher.IsWorking || !Teacher::IsClassDue()) {
        CurrentStep().SetStepCompleted();
    }
}

void RE_GoToShangKe::MoveNextTarget() {
    if (CurMEName == OutSchool) {
        RemoveRole();
    } else if (CurMEName != OutRoom || !_teacher.IsWorking) {
        // After OutRoom a teacher still on shift gets no further step from here; one whose shift
        // is over goes on to OutSchool and is removed.
        EnterEvent(CurMEName + 1);
    }
}

}  // namespace marrowfen::RE
