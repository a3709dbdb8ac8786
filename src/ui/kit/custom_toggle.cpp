/*
 * Keeps an on/off state that a button click flips, and shows the matching object before telling
 * listeners.
 */
#include "ui/kit/custom_toggle.h"

#include "ui/kit/optional_parts.h"

namespace nightlark {

void CustomToggle::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("enabledObject", _enabledObject);
    fields.Optional("disabledObject", _disabledObject);
    fields.Optional("isEnabled", _isOn);
}

void CustomToggle::OnCreate() {
    Listen(_button->Clicked, [this] { Toggle(); });
    // Shows the starting state without raising `Changed`, so listeners have to read nothing into
    // the silence.
    ShowState();
}

void CustomToggle::SetState(bool isOn) {
    _isOn = isOn;
    ShowState();
    Changed.Raise(isOn);
}

void CustomToggle::ShowState() {
    SetActive(_enabledObject, _isOn);
    SetActive(_disabledObject, !_isOn);
}

}  // namespace nightlark
