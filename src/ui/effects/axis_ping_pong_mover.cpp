/*
 * Swings an object between the position it had at Start and a goal that Play works out from it.
 */
#include "ui/effects/axis_ping_pong_mover.h"

#include "engine/scene/operations.h"

namespace nightlark {

void AxisPingPongMover::Describe(Fields& fields) {
    fields.Optional("axis", _axis);
    fields.Optional("distance", _distance);
    fields.Optional("duration", _duration);
    fields.Optional("ease", _ease);
    fields.Optional("playOnStart", _playOnStart);
}

void AxisPingPongMover::Offer(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add("Stop", [this] { Stop(); });
}

void AxisPingPongMover::Start() {
    _startPosition = Owner().Position();
    if (_playOnStart) {
        Play();
    }
}

void AxisPingPongMover::Play() {
    Stop();
    // The rotation turns the axis into a world direction, so an object turned half round about Y
    // goes to world left for Axis::X. The goal stays fixed if the object turns later.
    const Vec3 goal = _startPosition + Owner().Rotation() * UnitVector(_axis) * _distance;
    Owner().SetPosition(_startPosition);
    _moveTween = TweenPosition(Owner(), goal, _duration)
                     .SetEase(_ease)
                     .SetLoops(Tween::Endless, LoopType::Yoyo);
}

}  // namespace nightlark
