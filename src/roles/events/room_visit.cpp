/*
 * Takes a character through a visit to a room, following that room's table of item rows. OnEnter
 * picks the plan and the first step, MoveNextTarget chains the steps as they end, and
 * RoleActionCondition decides on a timer when an activity is done. Each row names what follows
 * success or failure, so the route comes from data, and the code here turns each target into a
 * point or a step. _useItemEventIdx marks the row in use. RoleNum, raised on entry, is lowered on
 * exit.
 */
#include "roles/events/room_visit.h"

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "data/owed_rewards.h"
#include "engine/base/log.h"
#include "presentation/effect_manager.h"
#include "roles/role.h"
#include "roles/steps/enter_room.h"
#include "roles/steps/enter_school.h"
#include "roles/steps/idle_walk.h"
#include "roles/steps/out_room.h"
#include "roles/steps/queue_in_room.h"
#include "roles/steps/use_item.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"
#include "world/world_economy.h"

namespace marrowfen::RE {
namespace {

// A plan's targets up to this are step keys, and those above it item ids.
constexpr int kLastStepTarget = 1000;

}  // namespace

RoomVisit::RoomVisit(Role& r, Patience patience)
    : RoleEvent(r), _patience(patience), _wander(AddStep<MetaEvents::IdleWalk>(r)) {
    // CurrentStep finds a step by its position, so the order here must match the step keys.
    // IdleWalk already holds position 0 through the initialiser.
    AddStep<MetaEvents::EnterSchool>(r);
    AddStep<MetaEvents::EnterRoom>(r);
    AddStep<MetaEvents::QueueInRoom>(r);
    AddStep<MetaEvents::UseItem>(r);
    AddStep<MetaEvents::OutRoom>(r);
    AddOutSchoolStep();
}

void RoomVisit::OnEnter() {
    RoleEvent::OnEnter();
    _useItemEventIdx = 0;
    _isShowObjUI = false;
    const auto& plans = GameConfigManager::instance().EventConfig();
    const auto plan = plans.find(role.TargetRoomId);
    if (plan != plans.end()) {
        _eventConfig = &plan->second;
        // The rows are taken afresh on each entry because MoveToPoint uses up their useCount
        // during a visit.
        _useItemDomains = _eventConfig->events;
        _targetRoom = GetRoom();
    } else if (role.TargetRoomId != RoomID{}) {
        Log::Warning("没有找到关于此房间的事件表:{}", EnumName(role.TargetRoomId));
    }
    if (!_targetRoom) {
        OnNowhereToGo();
        return;
    }
    role.TargetUid = _targetRoom->Uid;
    _wander.SetRandomPosition(_targetRoom->FocusTransform->Position());
    // Counted only now that a room is certain; OnExit takes it back, and does so only while
    // _targetRoom is set.
    ++_targetRoom->RoleNum;
    _targetRoom->ShowItemsEffect();
    if (!role.IsInSchool) {
        EnterEvent(EnterSchool);
    } else if (role.IsInRoom) {
        Arrive();
    } else {
        EnterEvent(EnterRoom);
    }
}

void RoomVisit::OnExit() {
    // Emptying _targetRoom keeps a second call from lowering the counts twice. The effect goes
    // with the last visitor: RoleNum 2 to 1 keeps it, 1 to 0 hides it.
    if (const Ref<Room> room = std::exchange(_targetRoom, nullptr)) {
        room->WillEnterRoleNum = std::max(room->WillEnterRoleNum - 1, 0);
        if (--room->RoleNum == 0) {
            room->HideItemsEffect();
        }
    }
    role.WishTargetUid = 0;
    // Dropped before the base class hands over, since the end callback run there could start an
    // event with a new arrival callback.
    startAction = nullptr;
    RoleEvent::OnExit();
}

void RoomVisit::MoveNextTarget() {
    switch (CurMEName) {
        case Idle: randomMultipleItemTarget(); break;
        case EnterSchool: EnterEvent(EnterRoom); break;
        case EnterRoom: Arrive(); break;
        case QueueInRoom: AfterQueue(); break;
        case UseItem:
            // A failed use is reported, and the plan still goes on through endUseItem.
            if (CurrentStep().IsFailed) {
                OnQueueTooLong();
            }
            endUseItem();
            break;
        // A character with a register point ends the visit here and stays in school; others walk
        // out first.
        case OutRoom: role.RegisterPointUid != 0 ? OnExit() : EnterEvent(OutSchool); break;
        default: OnExit();
    }
}

void RoomVisit::Arrive() {
    _eventConfig->isHaveIdle ? EnterEvent(Idle) : randomMultipleItemTarget();
    // Taken out before it is called, so it runs once for each StartEvent.
    if (const std::function<void()> onArrival = std::exchange(startAction, nullptr)) {
        onArrival();
    }
}

void RoomVisit::AfterQueue() {
    // Failure sends the character out, a point that has come free takes it out of the queue, and
    // otherwise it queues again.
    if (CurrentStep().IsFailed) {
        OnQueueTooLong();
        ForceEvent(OutRoom);
    } else if (const Uid point = getItemPointUid(_useItemEventIdx)) {
        _targetRoom->RemoveQueue(role);
        MoveToPoint(_useItemEventIdx, point);
    } else {
        EnterEvent(QueueInRoom);
    }
}

size_t RoomVisit::RowOf(ItemID id) const {
    for (size_t idx = 0; idx < _useItemDomains.size(); ++idx) {
        if (_useItemDomains[idx].targetItemId == id) {
            // With several rows for one item the first is used.
            return idx;
        }
    }
    Fail("the plan of {} has no row for {}", EnumName(_eventConfig->roomId), EnumName(id));
}

// Zero means that no point can be had now, and callers test for it. Register searches for nothing
// and returns the point the role already holds.
Uid RoomVisit::getItemPointUid(size_t idx) const {
    const ItemEventDomain& row = _useItemDomains.at(idx);
    const GameManager& game = GameManager::GetInstance();
    switch (row.itemGetType) {
        case RoleEventItemGetType::NoStudent:
            return game.GetNoStudentTargetItemPointInRoom(role.TargetUid, row.targetItemId);
        case RoleEventItemGetType::MinQueue:
            return game.GetMinQueueItemPoint(role, row.targetItemId);
        case RoleEventItemGetType::Register: return role.RegisterPointUid;
        case RoleEventItemGetType::Default: break;
    }
    Fail("the plan does not say how to find {}", EnumName(row.targetItemId));
}

void RoomVisit::randomMultipleItemTarget() {
    const std::vector<ItemID>& starts = _eventConfig->startTargetItemIds;
    std::vector<size_t> candidates;
    for (const ItemID id : starts) {
        const size_t idx = RowOf(id);
        // A count of 0 is used up. A negative count passes here and is never lowered by
        // MoveToPoint, so it sets no limit.
        if (_useItemDomains[idx].useCount != 0 && getItemPointUid(idx) != 0) {
            candidates.push_back(idx);
        }
    }
    if (!candidates.empty()) {
        MoveToItemTarget(Rng().Pick(candidates));
    } else if (!starts.empty()) {
        // Point 0 makes MoveToPoint follow the failedTarget of the first start item.
        MoveToPoint(RowOf(starts.front()), 0);
    }
}

void RoomVisit::MoveToItemTarget(size_t idx) {
    MoveToPoint(idx, getItemPointUid(idx));
}

void RoomVisit::MoveToPoint(size_t idx, Uid pointUid) {
    _useItemEventIdx = idx;
    ItemEventDomain& row = _useItemDomains.at(idx);
    if (pointUid == 0) {
        // This may lead to another item and fail again there, so a chain of failed targets has to
        // reach an available item or a step key.
        MoveTo(row.failedTarget);
        return;
    }
    if (row.useCount > 0) {
        --row.useCount;
    }
    EnterEvent(pointUid, UseItem);
}

void RoomVisit::MoveTo(int target) {
    // A target of 1203 is looked up as an item, while 1000 or less is entered as a step.
    if (target > kLastStepTarget) {
        MoveToItemTarget(RowOf(static_cast<ItemID>(target)));
    } else {
        EnterPlannedStep(target);
    }
}

void RoomVisit::EnterPlannedStep(int step) {
    // The activity just ended may have cleared the flag; setting it lets the event wind down
    // during the planned step.
    _isCanBreak = true;
    EnterEvent(step);
}

void RoomVisit::endUseItem() {
    // A point found by WaitForAnyOf takes precedence over the row's successTarget, and is cleared
    // so that it is followed once.
    if (const Uid wished = std::exchange(role.WishTargetUid, 0)) {
        MoveToPoint(RowOf(GameManager::GetInstance().GetItem(wished).id), wished);
    } else {
        MoveTo(CurrentRow().successTarget);
    }
}

void RoomVisit::RoleActionCondition() {
    switch (CurrentRow().conditionType) {
        case RoleEventItemConditionType::Self:
            if (CountUse([this](float checkTime) { showHeadUI(checkTime); })) {
                addValue();
            }
            break;
        case RoleEventItemConditionType::WaitWoker: WaitToBeServed(); break;
        case RoleEventItemConditionType::CheckTarget:
            // For this condition successTarget must be an item id, not a step key.
            WaitForAnyOf({static_cast<ItemID>(CurrentRow().successTarget)});
            break;
        case RoleEventItemConditionType::CheckAllStartItems:
            WaitForAnyOf(_eventConfig->startTargetItemIds);
            break;
        default:
            Fail("{} cannot use {} as planned", EnumName(role.RoleId),
                 EnumName(CurrentRow().targetItemId));
    }
}

// Called once per check. The first call shows the label and the last clears the flag for the next
// use: with 3 seconds, the label appears on check 1 and true is returned on check 30.
bool RoomVisit::CountUse(const std::function<void(float)>& showLabel) {
    _isCanBreak = false;
    const float checkTime = GetItemCheckTime(role.TargetUid);
    if (!std::exchange(_isShowObjUI, true)) {
        showLabel(checkTime);
    }
    _isShowObjUI = !CompleteAfter(checkTime);
    return !_isShowObjUI;
}

void RoomVisit::WaitToBeServed() {
    _isCanBreak = false;
    const auto* staff =
        static_cast<Role*>(GameManager::GetInstance().GetOtherRole(role.RoleId, role.TargetUid));
    if (!staff) {
        Wait(_patience.forStaff);
        return;
    }
    // Patience runs only while no staff member is there, so separate gaps do not add up.
    waitTimer = 0;
    if (!std::exchange(_isShowObjUI, true)) {
        showHeadUI(GetItemCheckTime(role.TargetUid));
    }
    // The staff member must have finished with this very character, not with another one.
    if (staff->CheckRole == &role && staff->IsChecked) {
        CurrentStep().SetStepCompleted();
        _isShowObjUI = false;
        addValue();
    }
}

void RoomVisit::WaitForAnyOf(const std::vector<ItemID>& items) {
    for (const ItemID id : items) {
        // Earlier items win. The point is left in WishTargetUid, where endUseItem picks it up once
        // the step has completed.
        if (const Uid point = getItemPointUid(RowOf(id))) {
            role.WishTargetUid = point;
            waitTimer = 0;
            CurrentStep().SetStepCompleted();
            return;
        }
    }
    Wait(_patience.forItem);
}

void RoomVisit::Wait(float seconds) {
    waitTimer += CHECK_INTERVAL;
    // Closing time ends the wait at the next check, however much patience is left.
    if (waitTimer > seconds || !TimeManager::GetInstance().IsBusiness(_eventConfig->roomId)) {
        GiveUp();
    }
}

// Clears the traces of the unfinished activity, then forces the way out, which does not depend on
// whether the current step may be interrupted.
void RoomVisit::GiveUp() {
    waitTimer = 0;
    _isShowObjUI = false;
    _isCanBreak = true;
    ForceEvent(OutRoom);
}

void RoomVisit::PayForUse() const {
    const Uid room = _targetRoom->Uid;
    // Earnings of 20 with a room factor of 1.5 make a payment of 30. The room must have data, as
    // the result is dereferenced.
    const float amount =
        GameDataManager::GetRoomEarn(*GameDataManager::instance().GetRoomData(room)) *
        Global::MoneyAddition(room);
    ShowPayment(amount, OweMoney(amount));
}

void RoomVisit::ShowPayment(float amount, std::function<void()> pay) const {
    // The character may be gone when the effect lands, so its node is held as a Ref and tested.
    // The payment does not depend on it; only the label does.
    auto onLanded = [amount, pay = std::move(pay), payer = Ref<Node>(&role.GetNode())] {
        if (pay) {
            pay();
        }
        if (payer) {
            EventManager::OnShowObjUI().BroadCastEvent(*payer, MoneyNumParameter(amount));
        }
    };
    EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::ObjectMoney,
                                              role.Position() + Config::ROLE_OFFSET, Vec3(0),
                                              Vec3(0), std::move(onLanded));
}

}  // namespace marrowfen::RE
