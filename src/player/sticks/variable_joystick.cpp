/*
 * Switches one stick between staying put, appearing under the finger, trailing it and taking
 * swipes. A press places the background, drags feed the base class, and a release puts the
 * background away. Swipe input must also end while the finger rests, so OnDrag and Update share a
 * frame parity that tells when the motion has stopped.
 */
#include "player/sticks/variable_joystick.h"

#include "engine/canvas/canvas.h"
#include "engine/device/input.h"

namespace nightlark {
namespace {

/// The input of a drag along the screen's whole diagonal.
constexpr float InputPerDiagonal = 5;

}  // namespace

void VariableJoystick::Describe(Fields& fields) {
    Joystick::Describe(fields);
    fields.Optional("moveThreshold", _moveThreshold);
    fields.Optional("joystickType", _joystickType);
    fields.Optional("hide", _hide);
}

void VariableJoystick::SetMode(JoystickType type) {
    _joystickType = type;
    if (type == JoystickType::Fixed) {
        Background().SetAnchoredPosition(_fixedPosition);
        Background().Owner().SetActive(true);
    } else {
        PutBackgroundAway();
    }
}

void VariableJoystick::PutBackgroundAway() {
    if (_hide) {
        Background().Owner().SetActive(false);
    } else {
        Background().SetAnchoredPosition(_fixedPosition);
    }
}

void VariableJoystick::Start() {
    Joystick::Start();
    // Must come before SetMode, which in the Fixed mode writes this position back to the
    // background.
    _fixedPosition = Background().AnchoredPosition();
    SetMode(_joystickType);
}

void VariableJoystick::Update() {
    // After a drag at parity 0, the first Update compares 0 with 0, keeps the input and flips to
    // 1. The second compares 0 with 1 and clears it, unless a new drag has noted 1 by then.
    if (_joystickType == JoystickType::Swipe && _drop != NoDrop && _drop != _frameInd) {
        ClearInput();
        _drop = NoDrop;
    }
    _frameInd = (_frameInd + 1) % 2;
    if (IsPointerDown() && !Input::IsPrimaryPointerHeld()) {
        Drop();
    }
}

void VariableJoystick::OnPointerDown(const PointerEvent& event) {
    if (_joystickType != JoystickType::Fixed) {
        MoveBackgroundTo(event.position);
        if (_joystickType != JoystickType::Swipe) {
            Background().Owner().SetActive(true);
        }
    }
    Joystick::OnPointerDown(event);
}

void VariableJoystick::OnDrag(const PointerEvent& event) {
    if (!IsPointerDown()) {
        return;
    }
    Joystick::OnDrag(event);
    if (_joystickType == JoystickType::Swipe) {
        MoveBackgroundTo(event.position);
    }
    _drop = _frameInd;
}

void VariableJoystick::OnPointerUp(const PointerEvent& event) {
    if (_joystickType != JoystickType::Fixed) {
        PutBackgroundAway();
    }
    Joystick::OnPointerUp(event);
}

Vec2 VariableJoystick::CalculateInput(const PointerEvent& event) const {
    // On a canvas of 1600 by 1200 at scale factor 1 the diagonal is 2000, so a motion of 40 gives
    // 40 * 5 / 2000 = 0.1.
    return event.delta * InputPerDiagonal / (glm::length(Canvas::Size()) * Canvas::ScaleFactor());
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalized, Vec2 radius) {
    if (_joystickType == JoystickType::Dynamic) {
        FollowFinger(_moveThreshold, magnitude, normalized, radius);
    }
    Joystick::HandleInput(magnitude, normalized, radius);
}

}  // namespace nightlark
