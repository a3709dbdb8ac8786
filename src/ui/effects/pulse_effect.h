// Swells and shrinks an object without end, on unscaled time.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightlark {

class PulseEffect final : public Component {
public:
    /// Does nothing while it pulses.
    void StartPulse();
    /// Puts the scale back.
    void StopPulse();

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnCreate() override { _originalScale = Owner().LocalScale(); }
    void OnEnable() override { StartIfWanted(); }
    void Start() override { StartIfWanted(); }
    void OnDisable() override { StopPulse(); }

    void StartIfWanted();

    float _pulseScale = 1.2f;
    float _pulseDuration = 0.5f;  // seconds
    bool _playAtCreation = false;
    Vec3 _originalScale;
    Tween _pulseTween;
};

}  // namespace nightlark
