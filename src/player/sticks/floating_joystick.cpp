/*
 * Takes the background's position in Start as home, moves it to each press and restores it on
 * release.
 */
#include "player/sticks/floating_joystick.h"

namespace nightlark {

void FloatingJoystick::Start() {
    Joystick::Start();
    Background().Owner().SetActive(true);
    _startPosition = Background().AnchoredPosition();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    // Comes first, as the base press measures input from the background.
    MoveBackgroundTo(event.position);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    Background().SetAnchoredPosition(_startPosition);
    Joystick::OnPointerUp(event);
}

}  // namespace nightlark
