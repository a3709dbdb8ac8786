/*
 * Moves and shows the background on a press, lets it trail the finger during a drag and hides it
 * on release.
 */
#include "player/sticks/dynamic_joystick.h"

namespace nightlark {

void DynamicJoystick::Describe(Fields& fields) {
    Joystick::Describe(fields);
    fields.Optional("moveThreshold", _moveThreshold);
}

void DynamicJoystick::Start() {
    // The setter also turns a negative threshold from the description positive.
    SetMoveThreshold(_moveThreshold);
    Joystick::Start();
    Background().Owner().SetActive(false);
}

void DynamicJoystick::OnPointerDown(const PointerEvent& event) {
    // The base press measures from the background's position, so the move comes first.
    MoveBackgroundTo(event.position);
    Background().Owner().SetActive(true);
    Joystick::OnPointerDown(event);
}

void DynamicJoystick::OnPointerUp(const PointerEvent& event) {
    Background().Owner().SetActive(false);
    Joystick::OnPointerUp(event);
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalized, Vec2 radius) {
    FollowFinger(_moveThreshold, magnitude, normalized, radius);
    Joystick::HandleInput(magnitude, normalized, radius);
}

}  // namespace nightlark
