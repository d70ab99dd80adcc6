// A worker's shift: in through the gate to its work point, and out again once it stops working.
#pragma once

#include "roles/events/role_event.h"

namespace marrowfen {

class Worker;

namespace RE {

class RE_GoToWork final : public RoleEvent {
public:
    // Each leads to the next.
    enum MetaEventName { EnterSchool, EnterRoom, Work, OutRoom, OutSchool };

    explicit RE_GoToWork(Worker& worker);

    void OnEnter() override;

private:
    int GetEndName() override { return OutRoom; }
    void RoleActionCondition() override;
    void MoveNextTarget() override;

    Worker& _worker;
};

}  // namespace RE
}  // namespace marrowfen
