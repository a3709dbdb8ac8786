// Nudges a pointing finger one way and back, without end.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightlark {

class FingerPointerAnimation final : public Component {
public:
    enum class MoveAxis { Up, Down, Right, Left };

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override { _animation.Kill(); }

    MoveAxis _moveAxis = MoveAxis::Up;
    float _moveDistance = 50;  // interface units
    float _duration = 0.5f;    // seconds
    Tween _animation;
};

}  // namespace nightlark
