// Moves an object out along one of its own axes and back, without end.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/effects/axis.h"

namespace nightlark {

class AxisPingPongMover final : public Component {
public:
    void Play();
    void Stop() { _moveTween.Kill(); }

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void Start() override;
    void OnDestroy() override { Stop(); }

    Axis _axis = Axis::X;
    float _distance = 1;  // metres
    float _duration = 1;  // seconds
    Ease _ease = Ease::InOutSine;
    bool _playOnStart = true;
    Vec3 _startPosition;
    Tween _moveTween;
};

}  // namespace nightlark
