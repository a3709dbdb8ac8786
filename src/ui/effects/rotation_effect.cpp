/*
 * Start sets a random angle if wanted, then leaves an endless tween of full turns to do the
 * spinning.
 */
#include "ui/effects/rotation_effect.h"

#include "engine/scene/application.h"
#include "engine/tween/tween.h"

namespace nightlark {

void RotationEffect::Describe(Fields& fields) {
    fields.Optional("axis", _axis);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("randomStartRotate", _randomStartRotate);
    fields.Optional("useLocalRotation", _useLocalRotation);
}

void RotationEffect::Start() {
    if (_randomStartRotate) {
        Vec3 angles = ToEuler(Owner().Rotation());
        // Replaces the angle about the chosen axis only; the index relies on Axis being ordered X,
        // Y, Z.
        angles[static_cast<int>(_axis)] = GameRandom().Range(0, 360);
        Owner().SetRotation(FromEuler(angles));
    }
    if (_rotationSpeed == 0) {
        return;
    }
    // The sign goes into the turn and the size into the time: -90 gives -360 degrees in 4 s.
    const Vec3 turn = UnitVector(_axis) * std::copysign(360.0f, _rotationSpeed);
    TweenTurn(Owner(), turn, _useLocalRotation ? Axes::Local : Axes::World,
              360 / std::abs(_rotationSpeed))
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, LoopType::Incremental)
        .OnUnscaledTime();
}

}  // namespace nightlark
