/*
 * Holds a rigid body's settings and the velocities asked of it, and enters it in the physics world
 * between OnEnable and OnDisable. Changes of velocity pass through the two setters, which raise
 * `_wasPushed`.
 */
#include "engine/physics/physics_body.h"

#include "engine/physics/internal/physics_world.h"

namespace nightlark {

void PhysicsBody::Describe(Fields& fields) {
    fields.Optional("mass", _mass);
    fields.Optional("friction", _friction);
    fields.Optional("bounciness", _bounciness);
    fields.Optional("isKinematic", _isKinematic);
    fields.Check(_mass > 0, "mass is above 0");
}

void PhysicsBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) {
        SetVelocity({});
        SetAngularVelocity({});
    }
}

void PhysicsBody::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    _wasPushed = true;
}

void PhysicsBody::SetAngularVelocity(Vec3 velocity) {
    _angularVelocity = velocity;
    _wasPushed = true;
}

void PhysicsBody::AddImpulse(Vec3 impulse) {
    if (!_isKinematic) {
        // Dividing by the mass turns the impulse into a change of velocity: 10 newton-seconds on 2
        // kilograms add 5 metres a second.
        SetVelocity(_velocity + impulse / _mass);
    }
}

void PhysicsBody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void PhysicsBody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace nightlark
