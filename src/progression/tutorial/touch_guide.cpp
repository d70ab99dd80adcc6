/*
 * Runs the tutorial steps that are answered by a tap. StartUp gives the shared finger a callback
 * for the target's box; once the finger has come to rest, a tap that IsWithinRange accepts runs
 * the subclass's trigger and moves the guide on, and Finish hides the finger. The room variant
 * aims at the room's place on screen and broadcasts the event for the fitting panel.
 */
#include "progression/tutorial/touch_guide.h"

#include "core/events/event_manager.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "progression/tutorial/guide_finger.h"
#include "progression/tutorial/guide_manager.h"
#include "world/campus/building.h"
#include "world/campus/room.h"

namespace marrowfen::Guide {
namespace {

// How much of the campus is lit round a room, in layout units.
const Vec2 kRoomSpot{620, 420};

GuideFinger& TheFinger() {
    return *GuideManager::GetInstance().Finger;
}

}  // namespace

Routine TouchGuide::StartUp() {
    // The callback captures this, so the step must stay alive for as long as the finger may ask
    // for the box.
    TheFinger().PointAt([this] { return TargetBox(); });
    return GuideBase::StartUp();
}

std::optional<Vec2> TouchGuide::AwaitedTap() const {
    return TheFinger().isFingerMoveEnd() ? std::optional(targetScreenPos()) : std::nullopt;
}

void TouchGuide::Input(Vec2 touchPosition) {
    // Taps made while the finger is still travelling are dropped, in line with AwaitedTap, which
    // returns nothing until then.
    if (TheFinger().isFingerMoveEnd() && IsWithinRange(touchPosition)) {
        trigger();
        GuideManager::GetInstance().nextStep();
    }
}

void TouchGuide::Finish() {
    GuideBase::Finish();
    TheFinger().Hide();
}

Box2 RoomTouchGuide::TargetBox() const {
    // The projected point is in pixels and the spot in layout units, hence the canvas scale: at a
    // scale of 2 the lit box is 1240 by 840 pixels.
    return Box2::Around(Vec2(Camera::Main()->WorldToScreen(_room.Position())),
                        kRoomSpot * GuideManager::GetInstance().GuideCanvas->Scale());
}

void RoomTouchGuide::trigger() {
    const Room& room = _room.Find();
    // The target type matters only for an unbuilt room, where everything except Room leads to the
    // building's offer.
    if (room.IsBuilt) {
        EventManager::OnShowBagUI().BroadCastEvent(_room.bId, _room.bIdx, _room.rIdx, 0);
    } else if (_targetType == TouchTargetType::Room) {
        EventManager::OnShowRoomUI().BroadCastEvent(_room.bId, _room.bIdx, _room.rIdx);
    } else {
        EventManager::OnShowBuildingUI().BroadCastEvent(_room.bId, _room.bIdx);
    }
}

}  // namespace marrowfen::Guide
