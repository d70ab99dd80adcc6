// A teacher's class (ShangKe): to the lectern it has chosen, until the period or its shift is over.
#pragma once

#include "roles/events/role_event.h"

namespace marrowfen {

class Teacher;

namespace RE {

class RE_GoToShangKe final : public RoleEvent {
public:
    // Each leads to the next.
    enum MetaEventName { EnterRoom, ShangKe, OutRoom, OutSchool };

    explicit RE_GoToShangKe(Teacher& teacher);

    void OnEnter() override;

private:
    int GetEndName() override { return OutRoom; }
    void RoleActionCondition() override;
    void MoveNextTarget() override;

    Teacher& _teacher;
};

}  // namespace RE
}  // namespace marrowfen
