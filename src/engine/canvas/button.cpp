/*
 * Keeps one flag from pointer down to pointer up, on which the pressed tint and the click both
 * depend.
 */
#include "engine/canvas/button.h"

namespace nightlark {

void Button::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("pressedTint", _pressedTint);
    fields.Optional("disabledTint", _disabledTint);
    fields.Optional("onClick", Clicked);
}

Color Button::Tint() const {
    if (!_interactable) {
        return _disabledTint;
    }
    return _isPressed ? _pressedTint : Color();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = _interactable;
}

void Button::OnPointerUp(const PointerEvent& event) {
    // The exchange ends the press whether or not it clicks, and before OnClick runs. A button
    // disabled while held does not click.
    if (std::exchange(_isPressed, false) && _interactable && event.isOver) {
        OnClick();
    }
}

}  // namespace nightlark
