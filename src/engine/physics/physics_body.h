// A rigid body: it falls, tumbles and comes to rest.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// Its shape is the solid colliders on and below its object; without one it stays where it is.
/// Setting the object's pose teleports it.
class PhysicsBody final : public Component {
public:
    void Describe(Fields& fields) override;

    float Mass() const { return _mass; }

    /// A kinematic body moves only with its object.
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Degrees a second about the world's axes.
    void SetAngularVelocity(Vec3 velocity);
    /// In newton-seconds, through the centre of mass. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1;            // kilograms
    float _friction = 0.8f;     // 0 is ice
    float _bounciness = 0.15f;  // 0 to 1
    bool _isKinematic = false;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    bool _wasPushed = false;  // a velocity was set since the last step
};

}  // namespace nightlark
