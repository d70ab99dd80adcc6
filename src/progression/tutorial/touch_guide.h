// The steps that point the finger at something and wait for a tap. The tutorial's overlay keeps
// every tap from the game, so the step itself does what the tap would have done.
#pragma once

#include "engine/widgets/box2.h"
#include "progression/tutorial/room_address.h"

namespace marrowfen::Guide {

enum class TouchTargetType { Default, Room, UI, Building };

class TouchGuide : public GuideBase {
public:
    void Input(Vec2 touchPosition) override;
    Routine StartUp() override;
    void Finish() override;
    std::optional<Vec2> AwaitedTap() const override;

protected:
    // In pixels. Asked anew each time, as the camera may move and the window change its size.
    virtual Box2 TargetBox() const = 0;
    Vec2 targetScreenPos() const { return TargetBox().Center(); }
    virtual bool IsWithinRange(Vec2 /*touchPosition*/) const { return true; }
    virtual void trigger() = 0;
};

// Opens a built room's drawer, or else the offer of the room or of its building. A tap anywhere
// will do.
class RoomTouchGuide final : public TouchGuide {
public:
    RoomTouchGuide(TouchTargetType targetType, const StepData& data)
        : _targetType(targetType), _room(RoomAddress::Parse(data)) {}

private:
    Box2 TargetBox() const override;
    void trigger() override;

    TouchTargetType _targetType;
    RoomAddress _room;
};

}  // namespace marrowfen::Guide
