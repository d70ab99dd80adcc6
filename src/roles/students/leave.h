// A student leaves school for good: a drop-out at once, a graduate after the morning's group photo.
#pragma once

#include "roles/events/role_event.h"

namespace marrowfen::RE {

namespace MetaEvents {
class GotoTarget;
}

class RE_Leave final : public RoleEvent {
public:
    // BiYe is the walk to the graduation, and PaiZhao the photo.
    enum MetaEventName { BiYe, Idle, PaiZhao, OutSchool };

    // Where a graduate stands, from the graduation spot: in rows of seven, from the middle out.
    static Vec3 PhotoOffset(int place);

    explicit RE_Leave(Role& r);

    void OnEnter() override;

    bool IsGraduation = false;
    // Its place in the photo.
    int GraduationIdx = 0;

private:
    int GetEndName() override { return OutSchool; }
    void RoleActionCondition() override;
    void MoveNextTarget() override;

    MetaEvents::GotoTarget& _walkToPhoto;
};

}  // namespace marrowfen::RE
