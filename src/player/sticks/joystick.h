// An on-screen stick: it turns a finger into a direction from -1 to 1 on each axis.
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_rect.h"

namespace nightlark {

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Component, public IPointerHandler {
public:
    /// Raised at every release.
    Event<Joystick&> onPointerUp;

    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    /// True when the direction is the finger's motion over the last frame, not its place.
    virtual bool FollowsMotion() const { return false; }
    float Horizontal() const;
    float Vertical() const;

    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range) { _handleRange = std::abs(range); }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float length) { _deadZone = std::abs(length); }
    nightlark::AxisOptions AxisOptions() const { return _axisOptions; }
    void SetAxisOptions(nightlark::AxisOptions options) { _axisOptions = options; }
    bool SnapX() const { return _snapX; }
    void SetSnapX(bool snaps) { _snapX = snaps; }
    bool SnapY() const { return _snapY; }
    void SetSnapY(bool snaps) { _snapY = snaps; }

    bool IsPointerDown() const { return _pointerDown; }
    /// Whether a finger that comes down on the middle of the stick would take it, and not a window
    /// or a dim that lies over it.
    bool IsWithinReach() const;
    /// Lets go of the finger.
    void Drop() { OnPointerUp({}); }

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;

    /// The input that the event asks for, before any limit.
    virtual Vec2 CalculateInput(const PointerEvent& event) const;
    /// Applies the dead zone and the length limit of 1.
    virtual void HandleInput(float magnitude, Vec2 normalized, Vec2 radius);

    UiRect& Background() const { return *_background; }
    /// Moves the background under a finger.
    void MoveBackgroundTo(Vec2 screenPoint);
    /// Pulls the background after a finger that is further out than `threshold` radii.
    void FollowFinger(float threshold, float magnitude, Vec2 normalized, Vec2 radius);
    void ClearInput() { _input = {}; }

private:
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;
    void FormatInput();
    float SnapFloat(float value, nightlark::AxisOptions snapAxis) const;

    float _handleRange = 1;  // background radii
    float _deadZone = 0;
    nightlark::AxisOptions _axisOptions = nightlark::AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    Ref<UiRect> _background;
    Ref<UiRect> _handle;
    Ref<UiRect> _baseRect;
    Vec2 _input;
    bool _pointerDown = false;
};

}  // namespace nightlark
