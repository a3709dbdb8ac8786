/*
 * Maps pointer events to the held state of one virtual button, which Start registers under the
 * configured name or else the key's.
 */
#include "player/kit/ui_button.h"

#include "engine/device/virtual_buttons.h"

namespace nightlark::kit {

void UIButton::Describe(Fields& fields) {
    fields.Optional("key", _key);
    fields.Optional("btnName", _btnName);
    fields.Optional("inEditor", _inEditor);
    fields.Optional("onClick", onClick);
}

void UIButton::Start() {
    if (_btnName.empty()) {
        _btnName = EnumName(_key);
    }
    VirtualButtons::Current().Register(_btnName);
}

void UIButton::OnDisable() {
    if (_down) {
        OnPointerUp({});
    }
}

void UIButton::OnPointerDown(const PointerEvent& /*event*/) {
    _down = true;
    // Marks the button held before the listeners of onClick run.
    VirtualButtons::Current().SetHeld(_btnName, true);
    onClick.Raise();
}

void UIButton::OnPointerUp(const PointerEvent& /*event*/) {
    _down = false;
    if (_entered) {
        VirtualButtons::Current().SetHeld(_btnName, false);
    }
}

// Unlike a pointer up, a cancel releases the virtual button wherever the finger is.
void UIButton::OnPointerCancel() {
    _down = false;
    VirtualButtons::Current().SetHeld(_btnName, false);
}

}  // namespace nightlark::kit
