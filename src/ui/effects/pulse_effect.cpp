/*
 * Scales an object between its recorded scale and a multiple of it, and restores the former on
 * stopping.
 */
#include "ui/effects/pulse_effect.h"

#include "engine/scene/operations.h"

namespace nightlark {

void PulseEffect::Describe(Fields& fields) {
    fields.Optional("pulseScale", _pulseScale);
    fields.Optional("pulseDuration", _pulseDuration);
    fields.Optional("playAtCreation", _playAtCreation);
}

void PulseEffect::Offer(Operations& operations) {
    operations.Add("StartPulse", [this] { StartPulse(); });
    operations.Add("StopPulse", [this] { StopPulse(); });
}

// Called by both OnEnable and Start; the second call finds the tween playing and changes nothing.
void PulseEffect::StartIfWanted() {
    if (_playAtCreation) {
        StartPulse();
    }
}

void PulseEffect::StartPulse() {
    if (!_pulseTween.IsPlaying()) {
        _pulseTween = TweenScale(Owner(), _originalScale * _pulseScale, _pulseDuration)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::Endless, LoopType::Yoyo)
                          .OnUnscaledTime();
    }
}

void PulseEffect::StopPulse() {
    _pulseTween.Kill();
    // Zero counts as not yet recorded, so that stopping before OnCreate does not shrink the object
    // to nothing.
    if (_originalScale == Vec3()) {
        _originalScale = Owner().LocalScale();
    }
    Owner().SetLocalScale(_originalScale);
}

}  // namespace nightlark
