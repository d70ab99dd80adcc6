/*
 * Runs a worker's shift as a chain of steps. OnEnter chooses the first step by where the worker
 * already is, and MoveNextTarget adds one to the step number until OutSchool, after which the role
 * is removed. The constructor must therefore add the steps in the order of MetaEventName.
 */
#include "roles/staff/go_to_work.h"

#include "roles/staff/worker.h"
#include "roles/steps/enter_room.h"
#include "roles/steps/enter_school.h"
#include "roles/steps/out_room.h"
#include "roles/steps/work.h"
#include "world/game_manager.h"
#include "world/world_economy.h"

namespace marrowfen::RE {
namespace {

// Of work that serves nobody.
constexpr float kCycleSeconds = 5;

}  // namespace

RE_GoToWork::RE_GoToWork(Worker& worker) : RoleEvent(worker), _worker(worker) {
    const bool handsThingsOver =
        worker.RoleId == RoleID::DaFan || worker.RoleId == RoleID::KuaiDiYuan;
    AddStep<MetaEvents::EnterSchool>(worker);
    AddStep<MetaEvents::EnterRoom>(worker);
    AddStep<MetaEvents::Work>(worker).SetActionLasting(!handsThingsOver);
    AddStep<MetaEvents::OutRoom>(worker);
    AddOutSchoolStep();
}

void RE_GoToWork::OnEnter() {
    RoleEvent::OnEnter();
    role.TargetUid = role.RegisterPointUid;
    // Uid 0 means that no work point is held, so there is no room to look up.
    if (role.RegisterPointUid == 0) {
        EnterEvent(OutSchool);
        return;
    }
    // Otherwise the room would ask for staff until the next hour.
    GameManager::GetInstance().GetRoom(role.TargetUid).CheckLackWorker();
    if (!role.IsInSchool) {
        EnterEvent(EnterSchool);
    } else {
        // A worker restored by InitBySaveData has both flags set and begins at Work without
        // walking.
        EnterEvent(role.IsInRoom ? Work : EnterRoom);
    }
}

void RE_GoToWork::RoleActionCondition() {
    if (_worker.IsToStudentWork) {
        CompleteAfter(GetItemCheckTime(role.RegisterPointUid));
    } else {
        // Once the shift is over the time drops from 5 seconds to 0.
        CompleteAfter(_worker.IsWorking ? kCycleSeconds : 0);
    }
}

void RE_GoToWork::MoveNextTarget() {
    CurMEName == OutSchool ? RemoveRole() : EnterEvent(CurMEName + 1);
}

}  // namespace marrowfen::RE
