// The interface of a runtime, reached as Shared<Interface>(): it lays out what has changed, hands
// fingers to controls and scroll views, and knows what is on screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/runtime.h"
#include "engine/widgets/rect.h"

namespace marrowfen {

class Canvas;
class Control;
class InterfaceOverlay;
class ScrollView;
class WorldText;

// A rectangle as its ancestors leave it. Good until the end of the frame.
struct ShownRect {
    const Rect* rect;
    float alpha;
    // In pixels.
    Box2 clip;
    bool takesTaps;
    float canvasScale;
};

class Interface final : public System, private InputShield {
public:
    Interface();
    ~Interface() override;

    // Brings every rectangle up to date; costs nothing when none has changed.
    void LayOut();
    // Everything that is not hidden, back to front.
    std::vector<ShownRect> Shown();
    // The frontmost node that catches a tap there, or null.
    static Node* NodeAt(Vec2 screenPoint, const std::vector<ShownRect>& shown);
    // The control that a tap on the node belongs to, or null.
    static Control* ControlOf(const Node& node);

    // What the finger went down on: until the end of the frame it lifts in; while it drags.
    Node* Touched() const { return _touched.Get(); }
    Node* Dragged() const { return _press && _press->isDrag ? _touched.Get() : nullptr; }

    void AddCanvas(Canvas& canvas);
    void AwaitLayout(Rect& rect) { _dirty.emplace_back(&rect); }

    // Plays whenever a control is clicked.
    std::function<void()> clickSound;
    Ref<Canvas> master;
    ComponentList<WorldText> worldTexts;

private:
    // The one finger that the interface follows.
    struct Press {
        int finger;
        Ref<Control> control;
        Ref<ScrollView> scroll;
        bool isDrag = false;
    };

    void Step() override;
    bool OnFingerDown(const Finger& finger) override;
    void OnFingerMove(const Finger& finger) override;
    void OnFingerUp(const Finger& finger) override;
    void OnFingerCancel(const Finger& finger) override;
    bool OnWheel(Vec2 position, float notches) override;
    bool Covers(Vec2 position) override { return NodeAt(position, Shown()) != nullptr; }

    Press* PressOf(const Finger& finger);
    bool IsOn(const Control& control, Vec2 screenPoint);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Rect>> _dirty;
    Vec2 _screenSize{0};
    std::optional<Press> _press;
    Ref<Node> _touched;
    std::unique_ptr<InterfaceOverlay> _overlay;
};

}  // namespace marrowfen
