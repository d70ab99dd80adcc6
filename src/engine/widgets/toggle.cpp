/*
 * Keeps a toggle, its group and its pictures in step. A toggle enters its group's list on creation
 * or through SetGroup, and SetOn uses that list to switch the others off before it announces its
 * own change.
 */
#include "engine/widgets/toggle.h"

#include "engine/content/fields.h"

namespace marrowfen {

MARROWFEN_COMPONENT(ToggleGroup);

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle) {
            toggles.push_back(toggle.Get());
        }
    }
    return toggles;
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Field("on", &Toggle::_isOn).Field("group", &Toggle::_group);
    fields.Field("check", &Toggle::_check).Field("whenOff", &Toggle::_whenOff);
    fields.Field("onValueChanged", &Toggle::onValueChanged);
}
MARROWFEN_COMPONENT(Toggle);

void Toggle::OnCreate() {
    Control::OnCreate();
    // Content sets only the reference; this call enters the toggle in the group's list.
    SetGroup(_group.Get());
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        // Leaving first also prevents a double entry when the group is the same.
        std::erase(_group->_toggles, this);
    }
    _group = group;
    if (group) {
        group->_toggles.emplace_back(this);
    }
}

void Toggle::SetOn(bool on) {
    // The state changes before anything else runs, so a nested call with the same value ends here.
    if (std::exchange(_isOn, on) == on) {
        return;
    }
    if (on && _group) {
        // Toggles() returns a list of its own, so handlers that run in this loop may change the
        // group's membership.
        for (Toggle* other : _group->Toggles()) {
            if (other != this) {
                other->SetOn(false);
            }
        }
    }
    ShowCheck();
    ShowState(false);
    onValueChanged.Emit(on);
    if (on) {
        onSwitchedOn.Emit();
    }
}

void Toggle::ShowCheck() const {
    if (_check) {
        _check->GetNode().SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

}  // namespace marrowfen
