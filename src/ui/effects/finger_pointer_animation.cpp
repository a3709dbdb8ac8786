/*
 * Sets off one endless tween at Start, from the finger's anchored position to a goal beside it.
 */
#include "ui/effects/finger_pointer_animation.h"

#include <array>

#include "engine/canvas/ui_tweens.h"

namespace nightlark {

void FingerPointerAnimation::Describe(Fields& fields) {
    fields.Optional("moveAxis", _moveAxis);
    fields.Optional("moveDistance", _moveDistance);
    fields.Optional("duration", _duration);
}

void FingerPointerAnimation::Start() {
    // Indexed by MoveAxis, so the order must stay Up, Down, Right, Left: Left picks (-1, 0), 50
    // units to the left by default.
    const std::array directions{Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)};
    auto& finger = Require<UiRect>();
    const Vec2 goal =
        finger.AnchoredPosition() + directions[static_cast<int>(_moveAxis)] * _moveDistance;
    _animation = TweenAnchoredPosition(finger, goal, _duration)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(Tween::Endless, LoopType::Yoyo);
}

}  // namespace nightlark
