// How the world, and the characters in it, reach the folders above them. app/ connects each link
// for the whole run; one that is not connected does nothing.
#pragma once

#include "core/constants/item_id.h"
#include "core/constants/kinds.h"
#include "core/upward_link.h"

namespace marrowfen {

class GameManager;

// Something happened that an open task may be counting.
class TaskLink : public UpwardLink<TaskLink> {
public:
    virtual void UpdateBuildBuildingTask() {}
    virtual void UpdateBuildRoomTask() {}
    virtual void UpdateLvUpItemTask() {}
    virtual void UpdateHireWorkerTask() {}
    virtual void UpdateNormalTask(TaskType /*type*/, int /*count*/) {}
    virtual void UpdateCompleteEventTask(ItemID /*used*/) {}
};

inline TaskLink& TaskProgress() {
    return TaskLink::Connected();
}

class StaffingLink : public UpwardLink<StaffingLink> {
public:
    // There may be new work places to fill.
    virtual void CheckWorker() {}
};

inline StaffingLink& Staffing() {
    return StaffingLink::Connected();
}

class SpecialEventLink : public UpwardLink<SpecialEventLink> {
public:
    // The player tapped the running event.
    virtual void Answer() {}
    // A building's buff has run out.
    virtual void RemoveBuffType(SpecialAwardType /*type*/) {}
};

inline SpecialEventLink& SpecialEvents() {
    return SpecialEventLink::Connected();
}

class CardTimerLink : public UpwardLink<CardTimerLink> {
public:
    // In every frame of the running clock.
    virtual void SaveTimeSinceStart() {}
};

inline CardTimerLink& CardTimer() {
    return CardTimerLink::Connected();
}

class MapStartLink : public UpwardLink<MapStartLink> {
public:
    // The registry is built: start the campus's routines on the manager.
    virtual void StartRoutines(GameManager& /*manager*/) {}
};

inline MapStartLink& MapStart() {
    return MapStartLink::Connected();
}

}  // namespace marrowfen
