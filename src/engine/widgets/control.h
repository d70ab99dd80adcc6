// The base of the widgets that answer taps. A tap on anything below the node counts for it.
#pragma once

#include "engine/scene/signal.h"
#include "engine/tween/tween.h"
#include "engine/widgets/graphic.h"

namespace marrowfen {

// What a control's target is multiplied by in each state.
struct ColorSet {
    static void Describe(Fields<ColorSet>& fields);

    Color normal;
    Color pressed{0.82F, 0.82F, 0.82F, 1};
    Color selected;
    Color disabled{0.7F, 0.7F, 0.7F, 1};

    bool operator==(const ColorSet&) const = default;
};

class Control : public Widget {
public:
    // A smaller control still catches taps across this many layout units each way.
    static constexpr float kLeastReach = 64;

    static void Describe(Fields<Control>& fields);

    // One that is not interactable shows its disabled colour and swallows taps.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void SetColors(const ColorSet& colors);
    // When false, taps pass through the control's own rectangle.
    void SetCatchesTaps(bool catchesTaps) { _catchesTaps = catchesTaps; }

    // Does what a tap does, with its sound; nothing when it is not interactable.
    void Click();

    // For the interface.
    void SetPressed(bool pressed);
    Box2 Reach(const Box2& box) const;
    bool CatchesTapAt(Vec2 point, const Box2& box) const override;

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    virtual void OnClicked() = 0;
    virtual bool IsSelected() const { return false; }
    void ShowState(bool instant);

private:
    void ShowPress(float scale);

    bool _interactable = true;
    bool _catchesTaps = true;
    bool _isPressed = false;
    ColorSet _colors;
    // The graphic on the control's own node, unless content names another.
    Ref<Graphic> _target;
    float _pressScale = 0.94F;

    Color _shownTint;
    float _shownScale = 1;
    TweenHandle _fade;
    TweenHandle _press;
};

}  // namespace marrowfen
