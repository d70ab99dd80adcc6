/*
 * Places a student at the scene of a special event and lets it act there until the event releases
 * it. SpecialBad has to be filled in before OnEnter, which takes the place, the room and the
 * animation from it. On release the student leaves by the room's door, leaves school for good if
 * it no longer has a bed, or simply ends the event out of doors.
 */
#include "roles/students/student_special.h"

#include <algorithm>

#include "roles/role.h"
#include "roles/steps/do_nothing.h"
#include "roles/steps/out_room.h"
#include "world/campus/building.h"
#include "world/campus/room.h"

namespace marrowfen::RE {
namespace {

constexpr float kCircleRadius = 1.5F;

}  // namespace

RE_StudentSpecial::RE_StudentSpecial(Role& r) : RoleEvent(r) {
    // Steps are entered by number, so they must be added in the order of MetaEventName.
    AddStep<MetaEvents::DoNothing>(r);
    AddStep<MetaEvents::OutRoom>(r);
    AddOutSchoolStep();
}

void RE_StudentSpecial::OnEnter() {
    RoleEvent::OnEnter();
    EnterEvent(DoNothing);
    const std::vector<Ref<Role>>& cast = SpecialBad._targetRoles;
    // A role that isn't in the cast gets the cast's size as its index.
    const auto index =
        static_cast<size_t>(std::find(cast.begin(), cast.end(), &role) - cast.begin());
    TakePlace(index);

    const std::vector<Ref<Room>>& rooms = SpecialBad.building->rooms;
    // With a single room the scene is indoors, and the target set below is what leaving the room
    // goes by. Otherwise it is treated as out of doors.
    role.IsInRoom = rooms.size() == 1;
    if (role.IsInRoom) {
        role.TargetRoomId = rooms.front()->id;
        role.TargetUid = rooms.front()->Uid;
    }
    const std::vector<ActionConfig>& actions = SpecialBad.ActionConfigs;
    // Those beyond the last action share the first one, so a scene needs at least one.
    role.PlayAni(actions.at(index < actions.size() ? index : 0).aniName);
}

void RE_StudentSpecial::TakePlace(size_t index) {
    const Node& point = *SpecialBad.hannpenPoint;
    role.PlaceOn(point);
    if (const size_t count = SpecialBad._targetRoles.size(); count > 1) {
        // Spreads the cast evenly on a circle, facing its centre. With four, index 1 stands at 90
        // degrees. A student alone stays on the point itself.
        const float degrees = 360.0F / static_cast<float>(count) * static_cast<float>(index);
        const Vec3 outward = FromEuler({0, degrees, 0}) * point.Forward();
        role.GetNode().SetPosition(point.Position() + outward * kCircleRadius);
        role.GetNode().SetForward(-outward);
    }
}

int RE_StudentSpecial::GetEndName() {
    if (role.RegisterPointUid == 0) {
        return OutSchool;
    }
    if (role.IsInRoom) {
        return OutRoom;
    }
    // Out of doors there is nothing to wind down.
    if (CurMEName == DoNothing) {
        // The step returned is the one already running, so its exit is called by hand.
        CurrentStep().OnExit();
    }
    return DoNothing;
}

void RE_StudentSpecial::MoveNextTarget() {
    if (CurMEName == OutSchool) {
        RemoveRole();
    } else if (role.IsInRoom) {
        // OutRoom has to clear IsInRoom, or it would be entered again here.
        EnterEvent(OutRoom);
    } else {
        role.RegisterPointUid == 0 ? EnterEvent(OutSchool) : OnExit();
    }
}

}  // namespace marrowfen::RE
