// A stick that shows only under a finger, and follows one that leaves its ring.
#pragma once

#include "player/sticks/joystick.h"

namespace nightlark {

class DynamicJoystick final : public Joystick {
public:
    float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float radii) { _moveThreshold = std::abs(radii); }

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void HandleInput(float magnitude, Vec2 normalized, Vec2 radius) override;

    float _moveThreshold = 1;  // background radii
};

}  // namespace nightlark
