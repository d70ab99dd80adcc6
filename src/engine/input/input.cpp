/*
 * Queues pointer events as they come in and replays them in order once per step, as taps and one
 * gesture for the frame. The press settles who owns a finger: either the shield takes it and hears
 * the rest of its events, or it stays with the world, where it drags, pinches or taps. Drags add
 * up and pinch factors multiply over the events of a step.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/tap_target.h"

namespace marrowfen {
namespace {

// How far a tap may stray, as a share of the screen's shorter side.
constexpr float kTapSlack = 0.02F;
constexpr float kPinchPerNotch = 1.15F;
// Fingers closer than this many pixels give no usable ratio.
constexpr float kMinPinchSpan = 4;

bool HasStrayed(const Finger& finger) {
    const Vec2 screen = Runtime::Current().ScreenSize();
    return glm::distance(finger.position, finger.startPosition) >
           kTapSlack * std::min(screen.x, screen.y);
}

}  // namespace

void Input::Press(int finger, Vec2 position) {
    _events.push_back({Event::Kind::Press, finger, position});
}

void Input::Move(int finger, Vec2 position) {
    _events.push_back({Event::Kind::Move, finger, position});
}

void Input::Release(int finger, Vec2 position) {
    // A finger may lift far from its last known place. Moving it there first lets it be judged as
    // strayed, so it makes no tap.
    Move(finger, position);
    _events.push_back({Event::Kind::Release, finger, position});
}

void Input::Wheel(Vec2 position, float notches) {
    _events.push_back({Event::Kind::Wheel, 0, position, notches});
}

void Input::CancelFingers() {
    _events.push_back({Event::Kind::Cancel});
}

void Input::Step() {
    _gesture = {};
    // The queue is emptied before the first event is handled, so whatever a handler queues waits
    // for the next step and cannot disturb this loop.
    for (const Event& event : std::exchange(_events, {})) {
        Guarded("a pointer event", [&] { Handle(event); });
    }
    // Counted after the events: a finger that dragged and lifted in this step is no longer
    // counted, though its drag remains.
    _gesture.fingers = WorldFingerCount();
}

void Input::Handle(const Event& event) {
    Finger* finger = Find(event.finger);
    if (event.kind == Event::Kind::Wheel) {
        HandleWheel(event.position, event.notches);
    } else if (event.kind == Event::Kind::Cancel) {
        HandleCancel();
    } else if (event.kind == Event::Kind::Press && !finger) {
        HandlePress(event.finger, event.position);
    } else if (event.kind == Event::Kind::Move && finger) {
        HandleMove(*finger, event.position);
    } else if (event.kind == Event::Kind::Release && finger) {
        HandleRelease(event.finger);
    }
}

void Input::HandlePress(int id, Vec2 position) {
    Finger pressed{id, position, position, position};
    pressed.isOnInterface = _shield && _shield->OnFingerDown(pressed);
    _fingers.push_back(pressed);
    // The second finger on the world turns the first into a drag too, so neither taps when the
    // pinch ends. Fingers on the interface can still tap.
    if (WorldFingerCount() > 1) {
        for (Finger& finger : _fingers) {
            finger.isDrag |= !finger.isOnInterface;
        }
    }
}

void Input::HandleMove(Finger& finger, Vec2 position) {
    if (position == finger.position) {
        return;
    }
    finger.previousPosition = std::exchange(finger.position, position);
    // A drag that has just begun catches up on its slack, so what was pressed stays underneath.
    const Vec2 from = finger.isDrag ? finger.previousPosition : finger.startPosition;
    // Updated only after the start of the movement is chosen. With a slack of 20 pixels, a move to
    // 15 from the start adds nothing, and the next one, to 25, adds all 25.
    finger.isDrag |= HasStrayed(finger);
    if (finger.isOnInterface) {
        _shield->OnFingerMove(finger);
    } else if (finger.isDrag) {
        AddToGesture(finger, from);
    }
}

void Input::AddToGesture(const Finger& moved, Vec2 from) {
    // Each finger adds its share: two that both move 10 pixels right add 5 each, and their middle
    // has moved 10.
    _gesture.drag += (moved.position - from) / static_cast<float>(WorldFingerCount());
    const auto other = std::ranges::find_if(_fingers, [&moved](const Finger& finger) {
        return !finger.isOnInterface && finger.id != moved.id;
    });
    if (other != _fingers.end()) {
        // Fingers going from 100 to 150 pixels apart give 1.5. With three or more, the span is
        // taken to the earliest pressed of the others.
        _gesture.pinch *= std::max(glm::distance(moved.position, other->position), kMinPinchSpan) /
                          std::max(glm::distance(from, other->position), kMinPinchSpan);
        _gesture.pinchCenter = (moved.position + other->position) / 2.0F;
    }
}

void Input::HandleRelease(int id) {
    // A copy, because the erase below ends the life of the listed finger. Tap listeners then run
    // with it already gone from the list.
    const Finger finger = *Find(id);
    std::erase_if(_fingers, [id](const Finger& other) { return other.id == id; });
    if (!finger.isDrag) {
        onFingerTap.Emit(finger);
    }
    if (finger.isOnInterface) {
        _shield->OnFingerUp(finger);
    } else if (TapTarget* target = finger.isDrag ? nullptr : TapTarget::At(finger.position)) {
        target->onTap.Emit();
    }
}

void Input::HandleWheel(Vec2 position, float notches) {
    if (!_shield || !_shield->OnWheel(position, notches)) {
        _gesture.pinch *= std::pow(kPinchPerNotch, notches);
        _gesture.pinchCenter = position;
    }
}

void Input::HandleCancel() {
    // With the list emptied, later moves and releases of these fingers find nothing and are
    // dropped.
    for (const Finger& finger : std::exchange(_fingers, {})) {
        if (finger.isOnInterface) {
            _shield->OnFingerCancel(finger);
        }
    }
}

// The pointer holds only until a finger is next added or erased.
Finger* Input::Find(int id) {
    const auto found = std::ranges::find(_fingers, id, &Finger::id);
    return found == _fingers.end() ? nullptr : &*found;
}

int Input::WorldFingerCount() const {
    return static_cast<int>(std::ranges::count(_fingers, false, &Finger::isOnInterface));
}

}  // namespace marrowfen
