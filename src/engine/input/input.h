// Turns the pointer events of the window or the driver into taps, drags and pinches, at the start
// of each frame. Reached as Shared<Input>(). Positions are screen pixels from the bottom left.
#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/signal.h"

namespace marrowfen {

// What the fingers on the world, and the wheel, did in this frame.
struct WorldGesture {
    int fingers = 0;
    // How far the middle of the dragging fingers moved.
    Vec2 drag{0};
    // Above 1 when the fingers spread or the wheel zooms in; and the point it happened about.
    float pinch = 1;
    Vec2 pinchCenter{0};
};

class Input : public System {
public:
    Input() : System(Phase::Input) {}

    // These wait for the next frame. Events of a finger that is not down are dropped.
    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    void Wheel(Vec2 position, float notches);
    // Ends every finger with no tap.
    void CancelFingers();

    // There is one, the interface's system; it stays for the rest of the runtime.
    void SetShield(InputShield* shield) { _shield = shield; }
    bool IsShielded(Vec2 position) const { return _shield && _shield->Covers(position); }

    const WorldGesture& Gesture() const { return _gesture; }

    // Every tap, on the interface or not, before whatever it hit hears of it.
    Signal<const Finger&> onFingerTap;

private:
    struct Event {
        enum class Kind { Press, Move, Release, Wheel, Cancel };

        Kind kind;
        int finger = 0;
        Vec2 position{0};
        float notches = 0;
    };

    void Step() override;
    void Handle(const Event& event);
    void HandlePress(int id, Vec2 position);
    void HandleMove(Finger& finger, Vec2 position);
    void HandleRelease(int id);
    void HandleWheel(Vec2 position, float notches);
    void HandleCancel();
    void AddToGesture(const Finger& moved, Vec2 from);
    Finger* Find(int id);
    int WorldFingerCount() const;

    std::vector<Event> _events;
    std::vector<Finger> _fingers;
    InputShield* _shield = nullptr;
    WorldGesture _gesture;
};

}  // namespace marrowfen
