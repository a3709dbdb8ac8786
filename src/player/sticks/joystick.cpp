/*
 * A press or drag becomes an input vector in units of the background's radius. It is cut to the
 * chosen axis, held to the dead zone and the rim, and then places the handle. Derived sticks
 * override single steps and call back into these.
 */
#include "player/sticks/joystick.h"

#include "engine/canvas/canvas.h"

namespace nightlark {

void Joystick::Describe(Fields& fields) {
    fields.Optional("handleRange", _handleRange);
    fields.Optional("deadZone", _deadZone);
    fields.Optional("axisOptions", _axisOptions);
    fields.Optional("snapX", _snapX);
    fields.Optional("snapY", _snapY);
    fields.Required("background", _background);
    fields.Required("handle", _handle);
}

void Joystick::Start() {
    SetHandleRange(_handleRange);
    SetDeadZone(_deadZone);
    _baseRect = &UiRect::Of(Owner());
    if (!FindInParents<Canvas>()) {
        Log::Error("The Joystick is not placed inside a canvas");
    }
    // Centred anchors and pivot make an anchored position of zero the middle of the background.
    const Vec2 center(0.5f);
    _background->SetPivot(center);
    _handle->SetAnchors(center, center);
    _handle->SetPivot(center);
    _handle->SetAnchoredPosition({});
}

// Snapping happens on reading, so _input and the handle keep the exact direction.
float Joystick::Horizontal() const {
    return _snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x;
}

float Joystick::Vertical() const {
    return _snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _pointerDown = true;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    _input = CalculateInput(event);
    FormatInput();
    const Vec2 radius = _background->Size() * 0.5f;
    HandleInput(glm::length(_input), Normalized(_input), radius);
    _handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
    _pointerDown = false;
    // Cleared before onPointerUp, so that its listeners read a stick at rest.
    ClearInput();
    _handle->SetAnchoredPosition({});
    onPointerUp.Raise(*this);
}

void Joystick::OnPointerCancel() {
    if (_pointerDown) {
        Drop();
    }
}

Vec2 Joystick::CalculateInput(const PointerEvent& event) const {
    const Vec2 radius = _background->Size() * 0.5f;
    // With radius 100 and canvas scale 2, a finger 100 pixels right of the centre gives 0.5.
    // Beyond the rim the length exceeds 1.
    return (event.position - _background->ScreenPosition()) / (radius * Canvas::ScaleFactor());
}

void Joystick::FormatInput() {
    if (_axisOptions == AxisOptions::Horizontal) {
        _input.y = 0;
    } else if (_axisOptions == AxisOptions::Vertical) {
        _input.x = 0;
    }
}

void Joystick::HandleInput(float magnitude, Vec2 normalized, Vec2 /*radius*/) {
    // With a dead zone of 0.2, a length of 0.2 gives zero, 0.6 stays and 1.4 becomes 1. The
    // negated test also clears a NaN length.
    if (!(magnitude > _deadZone)) {
        ClearInput();
    } else if (magnitude > 1) {
        _input = normalized;
    }
}

float Joystick::SnapFloat(float value, nightlark::AxisOptions snapAxis) const {
    if (_axisOptions == AxisOptions::Both) {
        // The angle is taken from straight up. At 80 degrees to the right Vertical gives 0 and
        // Horizontal 1; at 45 neither is cut and both give 1, which makes eight directions.
        const float angle = AngleBetween(Vec3(_input, 0), WorldUp);
        const bool isAcrossAxis = snapAxis == AxisOptions::Horizontal
                                      ? angle < 22.5f || angle > 157.5f
                                      : angle > 67.5f && angle < 112.5f;
        if (isAcrossAxis) {
            return 0;
        }
    }
    return glm::sign(value);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    // Shifts the origin from the base's pivot to the background's anchor. With width 400, pivot
    // 0.5 and anchor 0, a local x of -50 becomes -50 + 0.5 * 400 = 150.
    return _baseRect->ScreenToLocal(screenPoint) +
           (_baseRect->Pivot() - _background->AnchorMax()) * _baseRect->Size();
}

void Joystick::MoveBackgroundTo(Vec2 screenPoint) {
    _background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPoint));
}

void Joystick::FollowFinger(float threshold, float magnitude, Vec2 normalized, Vec2 radius) {
    // At magnitude 1.5, threshold 1 and radius 100 the background moves 50 units, which leaves the
    // finger right at the threshold.
    if (magnitude > threshold) {
        _background->SetAnchoredPosition(_background->AnchoredPosition() +
                                         normalized * (magnitude - threshold) * radius);
    }
}

// Asks which control is found at the centre of this one's screen rectangle; an answer other than
// this very object counts as out of reach.
bool Joystick::IsWithinReach() const {
    return ControlAt(ScreenRectOf(Owner()).Center()) == &Owner();
}

}  // namespace nightlark
