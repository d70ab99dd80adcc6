// A member of staff for one shift: it claims a work point in its building, works there until its
// role's hours end or it is dismissed, and walks out.
#pragma once

#include <memory>

#include "core/constants/kinds.h"
#include "roles/pace.h"
#include "roles/role.h"

namespace marrowfen {

class Item;

class Worker : public Role {
public:
    // The timetable entry whose opening hours are the role's shift.
    static ScheduleType GetScheduleByRoleID(RoleID role);

    Worker();
    ~Worker() override;

    // Claims a work point. A worker that finds none gives up its entry and is removed.
    void Init() override;
    // The same, for one who is at work already.
    void InitBySaveData();
    // False when it had stopped working anyway.
    bool Dismissal() { return std::exchange(IsWorking, false); }

    bool WorksInBuilding(BuildingID bId, int bIdx) const override {
        return WorkBuildingId == bId && WorkBuildingIdx == bIdx;
    }
    bool IsStaffing(uint32_t itemUid) const override;

    // Set by the spawner before Init.
    BuildingID WorkBuildingId{};
    int WorkBuildingIdx = 0;
    bool IsWorking = false;
    // Its item has a place for a student to be served.
    bool IsToStudentWork = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Null until Init.
    std::unique_ptr<RE::RoleEvent> _goToWork;

private:
    Item* ClaimWorkPoint();
    bool ClaimPointOf(const Item& item);
    void GiveUpEntry();

    Pace _pace;
};

}  // namespace marrowfen
