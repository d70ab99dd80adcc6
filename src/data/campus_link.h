// What the economy must ask of the living campus, which lies in later folders. app/ connects it for
// the whole run; with none connected, nothing earns and nobody is at work.
#pragma once

#include "core/upward_link.h"
#include "core/world_uid.h"

namespace marrowfen {

class CampusLink : public UpwardLink<CampusLink> {
public:
    // The hourly income of all unlocked campuses.
    virtual float GetSumEarnAllMap() const { return 0; }
    // A worker of the role is working, and in position, at one of the item's points.
    virtual bool IsStaffed(Uid /*itemUid*/, RoleID /*role*/) const { return false; }
};

inline CampusLink& LivingCampus() {
    return CampusLink::Connected();
}

}  // namespace marrowfen
