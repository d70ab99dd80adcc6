// A Toggle is on or off, and a tap switches it. In a ToggleGroup at most one is on, and a tap on
// that one leaves it on.
#pragma once

#include <vector>

#include "engine/widgets/control.h"

namespace marrowfen {

class Toggle;

class ToggleGroup final : public Component {
public:
    // In the order they joined.
    std::vector<Toggle*> Toggles() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

class Toggle final : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    // Announces a change, after the group's other toggles have gone off.
    void SetOn(bool on);
    void SetGroup(ToggleGroup* group);
    // The graphic whose node is active only while the toggle is on; fails when there is none.
    Graphic& Check() const { return *_check; }

    Signal<bool> onValueChanged;
    Signal<> onSwitchedOn;

private:
    void OnCreate() override;
    void OnClicked() override { SetOn(!_isOn || _group); }
    bool IsSelected() const override { return _isOn; }
    void ShowCheck() const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _check;
    // Active only while it is off.
    Ref<Node> _whenOff;
};

}  // namespace marrowfen
