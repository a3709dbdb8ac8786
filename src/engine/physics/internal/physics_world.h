// The physics module: it knows where every collider is, steps the bodies and runs the triggers.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/simulated_body.h"
#include "engine/physics/internal/trigger_pairs.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/module.h"

namespace nightlark {

/// Static colliders cost nothing after they are added, and resting ones one comparison.
class PhysicsWorld final : public Module {
public:
    PhysicsWorld();

    static PhysicsWorld& Current();

    const PhysicsSettings& Settings();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// After a change of shape, scale, layer or body. It stays inside the triggers it is in.
    void Rebuild(ColliderProxy& proxy);
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);

    /// A stride of a collider that walks by itself, from one place of its object to the next.
    void NoteWalk(ColliderProxy& proxy, Vec3 from, Vec3 to);
    void FinishWalk(ColliderProxy& proxy);
    Vec3 EntryPosition(const ColliderProxy& proxy) const;
    /// Catches up with the objects that have moved. Every question starts with this.
    void FollowObjects();

    // Colliders whose bounds are touched, oldest first.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, LayerMask mask);
    std::vector<ColliderProxy*> Along(const Ray& ray, float length, LayerMask mask);
    std::vector<Piece> SolidPiecesNear(const Bounds& bounds, LayerMask mask);

    void FixedStep() override;
    void Animate() override;

private:
    /// Pairs a body with the bodies and the free-standing solids that its layer meets.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void Insert(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void Follow(ColliderProxy& proxy);
    void WakeBodiesAround(const ColliderProxy& proxy);
    void StepBodies();

    const PhysicsSettings* _settings = nullptr;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    PairFilter _pairFilter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<ColliderProxy*> _movable;
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;
    TriggerPairs _triggers;
    std::uint64_t _nextSerial = 0;
};

}  // namespace nightlark
