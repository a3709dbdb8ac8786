/*
 * Keeps a button's on or off state and shows one of two optional objects to match.
 */
#include "engine/canvas/toggle.h"

namespace nightlark {

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("onView", _onView);
    fields.Optional("offView", _offView);
}

void Toggle::SetOn(bool on) {
    if (on != _isOn) {
        _isOn = on;
        ShowState();
        Changed.Raise(on);
    }
}

void Toggle::OnClick() {
    // The state and its views have switched before the button's own click handling runs.
    SetOn(!_isOn);
    Button::OnClick();
}

void Toggle::ShowState() {
    if (_onView) {
        _onView->SetActive(_isOn);
    }
    if (_offView) {
        _offView->SetActive(!_isOn);
    }
}

}  // namespace nightlark
