// One visit to a room of the character's target kind, by that room's plan in the event table: walk
// in, use its items in the planned order, and leave. The base of the student's and visitor's
// events.
#pragma once

#include <vector>

#include "data/config/campus_records.h"
#include "engine/scene/ref.h"
#include "roles/events/role_event.h"

namespace marrowfen {

class Room;

namespace RE {

namespace MetaEvents {
class IdleWalk;
}

// One row of the plan, as this visit uses it up.
using ItemEventDomain = ItemEventConfig;

class RoomVisit : public RoleEvent {
public:
    // The plans name these by number.
    enum MetaEventName { Idle, EnterSchool, EnterRoom, QueueInRoom, UseItem, OutRoom, OutSchool };

    void OnEnter() override;

protected:
    // How long, in seconds, the character waits before it walks out.
    struct Patience {
        float forStaff;
        float forItem;
    };

    RoomVisit(Role& r, Patience patience);

    int GetEndName() override { return OutRoom; }
    void RoleActionCondition() override;
    void MoveNextTarget() override;
    void OnExit() override;

    // Null when there is none to go to.
    virtual Room* GetRoom() const = 0;
    // There is no plan or no room for the target kind.
    virtual void OnNowhereToGo() = 0;
    virtual void OnQueueTooLong() {}
    // The label over a use that has begun, and what a finished use yields.
    virtual void showHeadUI(float checkTime) = 0;
    virtual void addValue() = 0;
    virtual void endUseItem();

    const ItemEventDomain& CurrentRow() const { return _useItemDomains.at(_useItemEventIdx); }
    const EventConfig& Plan() const { return *_eventConfig; }
    Room& TargetRoom() const { return *_targetRoom; }
    void MoveToItemTarget(size_t idx);
    // Enters a step that the plan names; from there the visit may be broken off.
    void EnterPlannedStep(int step);
    // Counts one check of a timed use, which nothing may interrupt; true when it is over.
    bool CountUse(const std::function<void(float checkTime)>& showLabel);
    void GiveUp();
    // The coins fly up; then the room's earnings are paid and shown.
    void PayForUse() const;
    void ShowPayment(float amount, std::function<void()> pay) const;

private:
    void Arrive();
    void AfterQueue();
    void randomMultipleItemTarget();
    size_t RowOf(ItemID id) const;
    Uid getItemPointUid(size_t idx) const;
    void MoveToPoint(size_t idx, Uid pointUid);
    void MoveTo(int target);
    void WaitToBeServed();
    // Ends the use once one of the items has a free point, which is then used next.
    void WaitForAnyOf(const std::vector<ItemID>& items);
    void Wait(float seconds);

    Patience _patience;
    MetaEvents::IdleWalk& _wander;
    Ref<Room> _targetRoom;
    const EventConfig* _eventConfig = nullptr;
    std::vector<ItemEventDomain> _useItemDomains;
    size_t _useItemEventIdx = 0;
    // The label of the current use has been shown.
    bool _isShowObjUI = false;
};

}  // namespace RE
}  // namespace marrowfen
