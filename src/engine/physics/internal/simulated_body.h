// Keeps a `PhysicsBody`, its object and Bullet's rigid body in step.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/built_shape.h"
#include "engine/physics/physics_body.h"

namespace nightlark {

class SimulatedBody {
public:
    SimulatedBody(PhysicsBody& body, btDiscreteDynamicsWorld& dynamics)
        : _body(body), _dynamics(dynamics) {}
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody() { Dismantle(); }

    PhysicsBody& Body() const { return _body; }
    bool IsAwake() const { return _rigid && !_isKinematic && _rigid->isActive(); }

    void NoteShapeChanged() { _isStale = true; }
    void WakeIfTouching(const btBroadphaseProxy& other);

    /// Takes over what the game has changed since the last step.
    void BeginStep();
    void EndSubStep();
    /// Poses the object between the last two steps.
    void Show(float fraction);

private:
    void Assemble();
    void AssembleShape();
    void Dismantle();
    void Teleport();
    void StopAtWalls();
    Vec3 MassCenter() const;

    PhysicsBody& _body;
    btDiscreteDynamicsWorld& _dynamics;
    std::vector<BuiltShape> _parts;
    std::unique_ptr<btCompoundShape> _shape;
    std::unique_ptr<btRigidBody> _rigid;  // null without a solid collider
    Vec3 _massOffset;                     // in the object's frame
    float _coreRadius = 0;                // of a sphere well inside the shape
    Vec3 _clearAt;                        // where that sphere was last outside the walls
    // Of the centre of mass.
    Pose _previous;
    Pose _current;
    std::uint32_t _poseVersion = 0;  // the object's, as this last left it
    bool _isKinematic = false;
    bool _isStale = true;
    bool _isShown = true;  // the object stands at `_current`, and that is not changing
};

}  // namespace nightlark
