/*
 * Decides where the supervisor goes next whenever one of her steps ends: MoveNextTarget picks a
 * handler by the finished step, and the handler enters another step from the hour, her target room
 * and the flags kept in SuGuan. DoNothing is the waiting step, which lasts until StopDoNothing
 * runs the same choice again.
 */
#include "roles/supervisor/su_guan_rounds.h"

#include "roles/steps/do_nothing.h"
#include "roles/steps/enter_room.h"
#include "roles/steps/idle_walk.h"
#include "roles/steps/out_room.h"
#include "roles/supervisor/su_guan.h"
#include "world/campus/room.h"
#include "world/clock/time_manager.h"

namespace marrowfen::RE {

RE_SuGuan::RE_SuGuan(SuGuan& suGuan) : RoleEvent(suGuan), _suGuan(suGuan) {
    // The steps are added in the order of MetaEventName, whose values EnterEvent takes.
    AddStep<MetaEvents::IdleWalk>(suGuan).SetRandomPosition(
        suGuan.WorkRoom->FocusTransform->Position());
    AddStep<MetaEvents::EnterRoom>(suGuan);
    AddStep<MetaEvents::DoNothing>(suGuan);
    AddStep<MetaEvents::OutRoom>(suGuan);
}

void RE_SuGuan::OnEnter() {
    RoleEvent::OnEnter();
    EnterEvent(Idle);
}

void RE_SuGuan::MoveNextTarget() {
    switch (CurMEName) {
        case Idle: AfterIdle(); break;
        case EnterRoom: AfterEnterRoom(); break;
        case DoNothing: AfterDoNothing(); break;
        default: SuGuan::IsTourTime() ? enterSushe() : EnterEvent(DoNothing);
    }
}

bool RE_SuGuan::IsInWorkRoom() const {
    return role.TargetUid == _suGuan.WorkRoom->Uid;
}

void RE_SuGuan::AfterIdle() {
    const int hour = TimeManager::GetInstance().GetCurrentHour();
    // A duty counts only in its own time: a wake-up call not made at 5 has lapsed by 6. Without a
    // duty, hour 6 leads to Idle and hour 3 to DoNothing.
    const bool hasDuty = (hour == SuGuan::kWakeHour && !_suGuan.IsEndQihuang) ||
                         (SuGuan::IsTourTime() && !_suGuan.IsEndDaSao) ||
                         (hour == SuGuan::kBedtimeHour && !_suGuan.IsEndShuiJiao);
    if (hasDuty) {
        EnterEvent(OutRoom);
    } else {
        EnterEvent(hour >= SuGuan::kWakeHour ? Idle : DoNothing);
    }
}

void RE_SuGuan::AfterEnterRoom() {
    _suGuan.SetActionDefault();
    if (!IsInWorkRoom()) {
        _suGuan.ReachRoom();
    } else if (!_suGuan.IsEndShuiJiao) {
        // With the wake-up call made and the toilet still to come, this test fails and she is sent
        // to the toilet.
        if (!_suGuan.IsEndQihuang || _suGuan.isEndLaShi) {
            EnterEvent(Idle);
            return;
        }
        _suGuan.SetActionToLaShi();
    }
    EnterEvent(DoNothing);
}

void RE_SuGuan::AfterDoNothing() {
    if (role.IsInRoom) {
        // From a bedroom, or from her own room before the toilet is done, she walks out.
        EnterEvent(_suGuan.isEndLaShi && IsInWorkRoom() ? Idle : OutRoom);
    } else {
        SuGuan::IsTourTime() ? enterSushe() : enterSuGuanShi();
    }
}

void RE_SuGuan::enterSushe() {
    if (const Room* bedroom = _suGuan.GetDaSaoSuShe()) {
        EnterEvent(bedroom->Uid, EnterRoom);
    } else {
        _suGuan.EndTour();
        enterSuGuanShi();
    }
}

void RE_SuGuan::enterSuGuanShi() {
    EnterEvent(_suGuan.WorkRoom->Uid, EnterRoom);
}

}  // namespace marrowfen::RE
