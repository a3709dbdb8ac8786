// An upright capsule that walks: it slides along walls, takes steps and stands still on slopes.
#pragma once

#include "engine/physics/collider.h"

namespace nightlark {

/// It stands on its object's origin and is a collider itself, which `SetEnabled` switches.
class CapsuleMover final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape Shape() const override;

    /// Moves the object as far as the solids that its layer meets allow. It adds no gravity, but
    /// keeps to the ground down slopes and steps. Does nothing while switched off. The entry hooks
    /// of the triggers on its way run before it returns, and may have put the object elsewhere.
    void Move(Vec3 motion);
    /// The last move ended on ground that is not too steep.
    bool IsGrounded() const { return _isGrounded; }

    /// Ground this far below its feet still carries it.
    float SkinWidth() const { return _skinWidth; }

private:
    class Stride;

    void OnEnable() override;

    float _radius = 0.3f;      // metres
    float _height = 1.8f;      // metres
    float _stepOffset = 0.3f;  // metres: the highest step it takes
    float _slopeLimit = 50;    // degrees
    float _skinWidth = 0.02f;  // metres
    bool _isGrounded = false;
    float _groundLift = 0;  // how far above its feet it touches the ground, as on a step's edge
};

}  // namespace nightlark
