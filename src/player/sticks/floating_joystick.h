// A stick that jumps under the finger and goes home when it is let go.
#pragma once

#include "player/sticks/joystick.h"

namespace nightlark {

class FloatingJoystick final : public Joystick {
private:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Vec2 _startPosition;
};

}  // namespace nightlark
