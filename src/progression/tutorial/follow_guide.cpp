/*
 * Moves the camera for the player and ends each step by itself. StartUp sends the camera to its
 * target, then the base activates the step and runs Wait, which polls until the camera or the
 * student has arrived and calls nextStep. Neither step overrides Input, so taps do not shorten
 * them.
 */
#include "progression/tutorial/follow_guide.h"

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "progression/tutorial/guide_manager.h"
#include "roles/spawner.h"
#include "roles/students/student.h"
#include "world/camera/camera_ctrl.h"
#include "world/game_manager.h"

namespace marrowfen::Guide {
namespace {

constexpr int kAtTheSpawner = -2;
constexpr size_t kViewSizeField = 4;

// Takes the student at the front of the list and creates one only when the list is empty. The cast
// is to a reference, so a role of another class would throw.
Student& FirstStudent() {
    const GameManager::Roles& students = GameManager::GetInstance().RolesOf(RoleID::XueSheng);
    return students.empty() ? Spawner::GetInstance().CreateStudent(nullptr, kAtTheSpawner)
                            : dynamic_cast<Student&>(*students.front());
}

}  // namespace

RoomFollowGuide::RoomFollowGuide(const StepData& data) : _room(RoomAddress::Parse(data)) {
    // The size is an optional fifth field. A row of four fields leaves it empty, and StartUp then
    // uses the ordinary focus event.
    if (data.size() > kViewSizeField) {
        _viewSize = Parse<float>(data[kViewSizeField]);
    }
}

Routine RoomFollowGuide::StartUp() {
    if (_viewSize) {
        CameraCtrl::GetInstance().FocusAtSize(_room.Position(), FocusPos::Center, *_viewSize);
    } else {
        EventManager::OnCameraFocus().BroadCastEvent(_room.Position(), FocusPos::Center, true);
    }
    return GuideBase::StartUp();
}

Routine RoomFollowGuide::Wait() {
    while (CameraCtrl::GetInstance().IsFocus()) {
        co_await Seconds(kPollSeconds);
    }
    GuideManager::GetInstance().nextStep();
}

StudentFollowGuide::StudentFollowGuide(const StepData& data) {
    if (const auto target = ParseEnum<StudentTarget>(data.at(1))) {
        _studentTarget = *target;
    } else {
        // The target stays Null, for which HasArrived is true, so a misspelt row ends the step at
        // its first check and does not hold up the sequence.
        Log::Error("StudentFollowGuide StudentTarget发现未知类型:{}", data.at(1));
    }
}

Routine StudentFollowGuide::StartUp() {
    // FirstStudent may need the spawner to create a student, so it must not run before the spawner
    // is ready.
    while (!Spawner::IsInit()) {
        co_await Seconds(kPollSeconds);
    }
    _student = &FirstStudent();
    EventManager::OnCameraStartFollow().BroadCastEvent(_student->GetNode());
    Routine start = GuideBase::StartUp();
    co_await start;
}

Routine StudentFollowGuide::Wait() {
    // The student is tested before HasArrived, which dereferences it. An empty reference ends the
    // step.
    while (_student && !HasArrived()) {
        co_await Seconds(kPollSeconds);
    }
    GuideManager::GetInstance().nextStep();
}

bool StudentFollowGuide::HasArrived() const {
    switch (_studentTarget) {
        // The student walks on while the presenter talks, and may be past the desk already.
        case StudentTarget::BaoDao: return _student->IsInPosition || _student->IsRegistered;
        case StudentTarget::ZhuCe: return _student->IsRegistered;
        case StudentTarget::JinRuSuShe:
            // Both conditions are needed: a student on the way to the dormitory is not in the room
            // yet, and one in a room may be in another kind of building.
            return Global::GetBuildingID(_student->TargetUid) == BuildingID::Dormitory &&
                   _student->IsInRoom;
        case StudentTarget::Null: break;
    }
    return true;
}

// Releases the camera from the student; the room step has no such follow to end.
void StudentFollowGuide::Finish() {
    GuideBase::Finish();
    EventManager::OnCameraEndFollow().BroadCastEvent();
}

}  // namespace marrowfen::Guide
