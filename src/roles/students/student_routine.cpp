/*
 * Carries a student through a visit to a room, on top of the general course of RoomVisit. The
 * planned rows decide which room is taken, how a use runs and what it yields. The overrides step
 * in where a student differs: registering at the desk, going to bed, studying and gaining needs. A
 * use shows its label first and changes needs or money only when it is over. Needs are changed
 * through the Student, which also saves them and refreshes its states.
 */
#include "roles/students/student_routine.h"

#include "core/constants/config.h"
#include "roles/students/student.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen::RE {
namespace {

using Condition = RoleEventItemConditionType;
using Yield = RoleEventItemAddValueType;

// In game hours; the constructor turns both into real time for RoomVisit, staff first and item
// second.
constexpr float kHoursForStaff = 0.5F;
constexpr float kHoursForItem = 2;

bool IsOfWholeRoom(Yield yield) {
    return yield == Yield::PropertyRoom || yield == Yield::MoneyAndPropertyRoom;
}

bool IsOfOneItem(Yield yield) {
    return yield == Yield::PropertyOneItem || yield == Yield::MoneyAndPropertyOneItem;
}

bool Pays(Yield yield) {
    return yield == Yield::Money || yield == Yield::MoneyAndPropertyOneItem ||
           yield == Yield::MoneyAndPropertyRoom;
}

bool IsBedtime() {
    return TimeManager::GetInstance().IsBusinessSchedule(ScheduleType::ShuiJiao);
}

}  // namespace

RE_StudentRoutine::RE_StudentRoutine(Student& student)
    : RoomVisit(student, {TimeManager::GetRealTimeByGameHour(kHoursForStaff),
                          TimeManager::GetRealTimeByGameHour(kHoursForItem)}),
      _student(student) {}

Room* RE_StudentRoutine::GetRoom() const {
    const GameManager& game = GameManager::GetInstance();
    switch (Plan().roomGetType) {
        // Goes to the very room the student is registered in. The other two cases have only a room
        // id and let the game manager pick among rooms of that id, InSushe within the student's
        // own building.
        case RoleEventRoomGetType::Register: return &game.GetRoom(role.RegisterPointUid);
        case RoleEventRoomGetType::InSushe:
            return game.GetMinRoleRoomInBuilding(role.TargetRoomId, role.RegisterPointUid);
        case RoleEventRoomGetType::Default: break;
    }
    return game.GetMinRoleRoom(role.TargetRoomId);
}

void RE_StudentRoutine::MoveNextTarget() {
    if (CurMEName == OutSchool) {
        // GoToBed already moves the student when it succeeds, so it must be tried only from Idle,
        // and the usual next step follows only if it fails.
        RemoveRole();
    } else if (CurMEName != Idle || !GoToBed()) {
        RoomVisit::MoveNextTarget();
    }
}

bool RE_StudentRoutine::GoToBed() {
    for (size_t idx = 0; idx < Plan().events.size(); ++idx) {
        // Takes the first planned step meant for sleeping, and only during bedtime. True means the
        // student is already on its way there.
        if (Plan().events[idx].conditionType == Condition::SleepTime && IsBedtime()) {
            MoveToItemTarget(idx);
            return true;
        }
    }
    return false;
}

void RE_StudentRoutine::OnQueueTooLong() {
    _student.ShowDialogBubble(DialogBubbleType::QueueTooLong);
}

void RE_StudentRoutine::endUseItem() {
    // Only the desk in the registration room is treated specially; every other use ends as in any
    // visit.
    if (TargetRoom().id != RoomID::RegisterRoom || CurrentRow().targetItemId != ItemID::DengJiChu) {
        // Someone already registered, or a new arrival when no bed is free, gives up the visit
        // without paying.
        RoomVisit::endUseItem();
    } else if (_student.IsRegistered || GameManager::GetInstance().GetIdleItemPointAmount(
                                            ItemID::Chuang, role.RoleId) == 0) {
        GiveUp();
    } else {
        // Has to come before the next step, which may need the bed that registering assigns.
        _student.Register();
        EnterPlannedStep(CurrentRow().successTarget);
    }
}

void RE_StudentRoutine::RoleActionCondition() {
    switch (CurrentRow().conditionType) {
        case Condition::SleepTime: Sleep(); break;
        case Condition::Study: Study(); break;
        default: RoomVisit::RoleActionCondition();
    }
}

void RE_StudentRoutine::Sleep() {
    // During bedtime the step stays open. Once bedtime is over it is completed and its yield is
    // added.
    if (!IsBedtime()) {
        CurrentStep().SetStepCompleted();
        addValue();
    }
    // After a night all rooms count as unvisited, so any limits left from the day before are gone
    // by morning.
    _student.ClearLimitDic();
}

void RE_StudentRoutine::Study() {
    // The items are looked up once for the label and again for the gain. If a teacher comes or
    // leaves during the lesson, the gain goes by who is there at the end.
    if (CountUse([this](float time) { _student.ShowMyPropertyUIByItems(LessonItems(), time); })) {
        _student.PropertyAddByItems(LessonItems());
    }
}

// The desk, and the lectern when it has a teacher.
std::vector<Uid> RE_StudentRoutine::LessonItems() const {
    std::vector<Uid> items{role.TargetUid};
    if (const auto lectern = GameManager::GetInstance().isHaveTeachInJiangTai(TargetRoom().Uid)) {
        items.push_back(*lectern);
    }
    return items;
}

void RE_StudentRoutine::showHeadUI(float checkTime) {
    if (CurrentRow().headUIType == RoleEventItemHeadUIType::Property) {
        // The bars must cover what addValue will give: the whole room or the one item, by the same
        // yield.
        _student.ShowMyPropertyUI(checkTime, IsOfWholeRoom(CurrentRow().addValueType));
    } else if (CurrentRow().headUIType == RoleEventItemHeadUIType::Progress) {
        _student.ShowMyCircleUI(checkTime);
    }
}

void RE_StudentRoutine::addValue() {
    const Yield yield = CurrentRow().addValueType;
    // Needs and payment are separate questions, as a combined yield gives both. For a whole-room
    // yield TargetUid has to be the room's, otherwise the item's.
    if (IsOfOneItem(yield)) {
        _student.PropertyAddByItem(role.TargetUid);
    } else if (IsOfWholeRoom(yield)) {
        _student.PropertyAddByRoom(role.TargetUid);
    }
    if (!Pays(yield)) {
        return;
    }
    if (TargetRoom().id == RoomID::RegisterRoom) {
        // The admission fee itself is paid on registering.
        ShowPayment(Config::STUDENT_RUXUE_MONEY, nullptr);
    } else {
        PayForUse();
    }
}

}  // namespace marrowfen::RE
