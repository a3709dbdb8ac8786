// A stick with a switchable mode. Its input is the finger's motion, not the finger's place.
#pragma once

#include "player/sticks/joystick.h"

namespace nightlark {

enum class JoystickType { Fixed, Floating, Dynamic, Swipe };

class VariableJoystick final : public Joystick {
public:
    float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float radii) { _moveThreshold = std::abs(radii); }
    void SetMode(JoystickType type);
    bool FollowsMotion() const override { return _joystickType == JoystickType::Swipe; }

    void Describe(Fields& fields) override;

private:
    static constexpr int NoDrop = -1;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    Vec2 CalculateInput(const PointerEvent& event) const override;
    void HandleInput(float magnitude, Vec2 normalized, Vec2 radius) override;

    void PutBackgroundAway();

    float _moveThreshold = 1;  // background radii
    JoystickType _joystickType = JoystickType::Fixed;
    bool _hide = false;
    Vec2 _fixedPosition;
    int _drop = NoDrop;  // the frame parity of the last drag
    int _frameInd = 0;   // this frame's parity
};

}  // namespace nightlark
