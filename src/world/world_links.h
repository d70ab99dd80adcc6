// How the world, and the characters in it, reach the folders above them. app/ connects each link
// for the whole run; one that is not connected does nothing.
#pragma once

#include <memory>

#include "core/constants/item_id.h"
#include "core/constants/kinds.h"

namespace marrowfen {

class GameManager;

// Something happened that an open task may be counting.
class TaskLink {
public:
    virtual ~TaskLink() = default;
    virtual void UpdateBuildBuildingTask() {}
    virtual void UpdateBuildRoomTask() {}
    virtual void UpdateLvUpItemTask() {}
    virtual void UpdateHireWorkerTask() {}
    virtual void UpdateNormalTask(TaskType /*type*/, int /*count*/) {}
    virtual void UpdateCompleteEventTask(ItemID /*used*/) {}
};

class StaffingLink {
public:
    virtual ~StaffingLink() = default;
    // There may be new work places to fill.
    virtual void CheckWorker() {}
};

class SpecialEventLink {
public:
    virtual ~SpecialEventLink() = default;
    // The player tapped the running event.
    virtual void Answer() {}
    // A building's buff has run out.
    virtual void RemoveBuffType(SpecialAwardType /*type*/) {}
};

class CardTimerLink {
public:
    virtual ~CardTimerLink() = default;
    // In every frame of the running clock.
    virtual void SaveTimeSinceStart() {}
};

class MapStartLink {
public:
    virtual ~MapStartLink() = default;
    // The registry is built: start the campus's routines on the manager.
    virtual void StartRoutines(GameManager& /*manager*/) {}
};

struct WorldLinks {
    std::unique_ptr<TaskLink> tasks = std::make_unique<TaskLink>();
    std::unique_ptr<StaffingLink> staffing = std::make_unique<StaffingLink>();
    std::unique_ptr<SpecialEventLink> specialEvents = std::make_unique<SpecialEventLink>();
    std::unique_ptr<CardTimerLink> cardTimer = std::make_unique<CardTimerLink>();
    std::unique_ptr<MapStartLink> mapStart = std::make_unique<MapStartLink>();
};

WorldLinks& Links();

}  // namespace marrowfen
