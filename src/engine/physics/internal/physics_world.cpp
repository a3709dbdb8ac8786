/*
 * Keeps Bullet's world in step with the scene's objects and answers queries over it. Each collider
 * that is switched on has a collision object here, and those on objects that are not static are
 * also listed in `_movable`, the only ones checked for a changed pose or layer. Queries take their
 * candidates from the broadphase, so they are as fresh as the last `FollowObjects` or `Follow`.
 * Colliders, bodies and walks all report changes to `_triggers`, directly or through an insertion,
 * and the fixed step runs it last.
 */
#include "engine/physics/internal/physics_world.h"

#include <algorithm>

#include "engine/physics/internal/conversions.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

constexpr int SubSteps = 2;

/// Null for a body's own object.
ColliderProxy* ProxyOf(const btBroadphaseProxy& handle) {
    const auto* object = static_cast<const btCollisionObject*>(handle.m_clientObject);
    return static_cast<ColliderProxy*>(object->getUserPointer());
}

class Gatherer final : public btBroadphaseRayCallback {
public:
    explicit Gatherer(LayerMask mask) : _mask(mask) {}

    bool process(const btBroadphaseProxy* handle) override {
        ColliderProxy* proxy = ProxyOf(*handle);
        if (proxy && _mask.Contains(proxy->layer)) {
            _found.push_back(proxy);
        }
        return true;
    }

    std::vector<ColliderProxy*> TakeOldestFirst() {
        // The broadphase reports in the order of its own tree, so sorting by serial makes the
        // results repeatable.
        std::ranges::sort(_found, {}, &ColliderProxy::serial);
        return std::move(_found);
    }

private:
    LayerMask _mask;
    std::vector<ColliderProxy*> _found;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet allocates these pools up front, and its defaults are far larger.
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                       btBroadphaseProxy* b) const {
    const ColliderProxy* first = ProxyOf(*a);
    const ColliderProxy* second = ProxyOf(*b);
    // Two colliders never form a pair in Bullet, as queries and triggers look after those. A body
    // pairs with a collider only if that is solid and has no body of its own, since otherwise the
    // body collides in its stead. Two bodies pair whenever the layer test lets them.
    if ((first && second) || (a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) {
        return false;
    }
    const ColliderProxy* solid = first ? first : second;
    return !solid || (!solid->body && !solid->collider.IsTrigger());
}

PhysicsWorld::PhysicsWorld() : _configuration(SmallPools()) {
    // With one contact point a step, a hull rocks before it stands.
    _configuration.setConvexConvexMultipointIterations();
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_pairFilter);
    // Bullet would otherwise refresh the bounding box of every object in each step, including the
    // colliders that sleep. `Follow` therefore has to refresh the box of a collider that has
    // moved.
    _dynamics.setForceUpdateAllAabbs(false);
    // Things that are put down inside one another part gently, whatever the depth.
    _dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
}

PhysicsWorld& PhysicsWorld::Current() {
    return PerApplication<PhysicsWorld>();
}

const PhysicsSettings& PhysicsWorld::Settings() {
    if (!_settings) {
        _settings = &PhysicsSettings::Current();
        _dynamics.setGravity({0, -_settings->gravity, 0});
    }
    return *_settings;
}

void PhysicsWorld::Add(ColliderProxy& proxy) {
    proxy.serial = _nextSerial++;
    proxy.object.setUserPointer(&proxy);
    // Bullet multiplies the values of the two sides, so 1 leaves the body's own friction and
    // bounce in charge.
    proxy.object.setFriction(1);
    proxy.object.setRestitution(1);
    proxy.object.setActivationState(ISLAND_SLEEPING);
    Insert(proxy);
    // Must come after `Insert`, which sets the pose that `Center` reads.
    proxy.testedAt = proxy.Center();
    if (!proxy.collider.Owner().IsStatic()) {
        _movable.push_back(&proxy);
    }
}

// Has to run before the proxy is destroyed, since Bullet and the lists here hold plain pointers to
// it.
void PhysicsWorld::Remove(ColliderProxy& proxy) {
    Withdraw(proxy);
    _triggers.Forget(proxy);
    std::erase(_movable, &proxy);
}

void PhysicsWorld::Rebuild(ColliderProxy& proxy) {
    Withdraw(proxy);
    Insert(proxy);
}

// The proxy must be out of Bullet's world, because storing the new shape frees the old one that
// the collision object still points to. Shape and pose come before `addCollisionObject`, which
// works out the bounding box from them.
void PhysicsWorld::Insert(ColliderProxy& proxy) {
    const Object& owner = proxy.collider.Owner();
    proxy.layer = owner.Layer();
    proxy.scale = owner.Scale();
    proxy.body = owner.FindInParents<PhysicsBody>();
    proxy.built = BuildShape(proxy.collider.Shape(), proxy.scale);
    proxy.object.setCollisionShape(proxy.built.shape.get());
    proxy.Place();
    // The layer's index picks its bit: layer 3 is in group 8. The mask holds the layers it meets.
    _dynamics.addCollisionObject(&proxy.object, 1 << proxy.layer.index,
                                 static_cast<int>(Settings().MetBy(proxy.layer).bits));
    _triggers.NoteMoved(proxy);
    WakeBodiesAround(proxy);
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy) {
    // Comes first, because removing the object also takes away the broadphase handle that this
    // reads.
    WakeBodiesAround(proxy);
    _dynamics.removeCollisionObject(&proxy.object);
}

void PhysicsWorld::WakeBodiesAround(const ColliderProxy& proxy) {
    for (const auto& body : _bodies) {
        // A collider that belongs to a body is part of that body's shape. Any other solid may be
        // what a sleeping body rests on, so the body has to wake when it changes.
        if (proxy.body == &body->Body()) {
            body->NoteShapeChanged();
        } else if (!proxy.collider.IsTrigger()) {
            body->WakeIfTouching(*proxy.object.getBroadphaseHandle());
        }
    }
}

void PhysicsWorld::Add(PhysicsBody& body) {
    _bodies.push_back(std::make_unique<SimulatedBody>(body, _dynamics));
    // Colliders switched on before this body did not find it above them, so they are inserted
    // again to pick it up.
    for (ColliderProxy* proxy : _movable) {
        if (!proxy->body && proxy->collider.Owner().IsUnder(body.Owner())) {
            Rebuild(*proxy);
        }
    }
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    std::erase_if(_bodies, [&](const auto& one) { return &one->Body() == &body; });
}

void PhysicsWorld::NoteWalk(ColliderProxy& proxy, Vec3 from, Vec3 to) {
    proxy.walked.emplace_back(from, to);
    _triggers.NoteMoved(proxy);
}

void PhysicsWorld::FinishWalk(ColliderProxy& proxy) {
    if (proxy.walked.empty()) {
        return;
    }
    // A walk begins by catching up with everything, and since then only the walker has moved.
    if (proxy.collider.Owner().PoseVersion() != proxy.poseVersion) {
        Follow(proxy);
    }
    _triggers.FinishWalk(proxy, *this);
}

Vec3 PhysicsWorld::EntryPosition(const ColliderProxy& proxy) const {
    return _triggers.EntryPosition(proxy).value_or(proxy.collider.Owner().Position());
}

void PhysicsWorld::FollowObjects() {
    for (ColliderProxy* proxy : _movable) {
        const Object& owner = proxy->collider.Owner();
        if (owner.PoseVersion() != proxy->poseVersion || owner.Layer() != proxy->layer) {
            Follow(*proxy);
        }
    }
}

void PhysicsWorld::Follow(ColliderProxy& proxy) {
    const Object& owner = proxy.collider.Owner();
    // The scale is worked into the shape and the layer into Bullet's filter, so a change of either
    // takes a rebuild. Tiny differences in scale are let through.
    if (owner.Layer() != proxy.layer || glm::distance(owner.Scale(), proxy.scale) > 0.001f) {
        Rebuild(proxy);
        return;
    }

    // A falling body wakes what it meets by itself, and waking it back would keep both awake.
    if (!proxy.body) {
        // Runs before the bounding box is refreshed, so it wakes the bodies that touched the
        // collider at its old place.
        WakeBodiesAround(proxy);
    }
    proxy.Place();
    _dynamics.updateSingleAabb(&proxy.object);
    _triggers.NoteMoved(proxy);
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& bounds, LayerMask mask) {
    Gatherer gatherer(mask);
    _broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), gatherer);
    return gatherer.TakeOldestFirst();
}

std::vector<ColliderProxy*> PhysicsWorld::Along(const Ray& ray, float length, LayerMask mask) {
    Gatherer gatherer(mask);
    for (int axis = 0; axis < 3; ++axis) {
        const float along = ray.direction[axis];
        // Bullet's ray test reads these values from the callback. A large number stands in for 1 /
        // 0, as infinity times 0 would give no number at all.
        gatherer.m_rayDirectionInverse[axis] = along == 0 ? BT_LARGE_FLOAT : 1 / along;
        gatherer.m_signs[axis] = along < 0;
    }
    gatherer.m_lambda_max = length;
    _broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), gatherer);
    return gatherer.TakeOldestFirst();
}

std::vector<Piece> PhysicsWorld::SolidPiecesNear(const Bounds& bounds, LayerMask mask) {
    std::vector<Piece> pieces;
    for (const ColliderProxy* proxy : Near(bounds, mask)) {
        if (!proxy->collider.IsTrigger()) {
            AppendPieces(*proxy, bounds, pieces);
        }
    }
    return pieces;
}

void PhysicsWorld::FixedStep() {
    // Bodies must meet the colliders where their objects stand now, so this comes before the
    // simulation.
    FollowObjects();
    StepBodies();
    _triggers.Step(*this);
}

void PhysicsWorld::StepBodies() {
    bool isAnyAwake = false;
    for (const auto& body : _bodies) {
        // Runs for each body, even after an awake one has been found; only the `IsAwake` question
        // is skipped.
        body->BeginStep();
        isAnyAwake = isAnyAwake || body->IsAwake();
    }
    if (!isAnyAwake) {
        return;
    }

    for (int i = 0; i < SubSteps; ++i) {
        // With 0 as the most substeps, Bullet takes the given time as a single step and saves none
        // up. A fixed step of 0.02 s would thus run as two of 0.01 s.
        _dynamics.stepSimulation(Time::FixedStep / SubSteps, 0);
        for (const auto& body : _bodies) {
            body->EndSubStep();
        }
    }
}

void PhysicsWorld::Animate() {
    for (const auto& body : _bodies) {
        body->Show(Time::FixedStepFraction());
    }
}

}  // namespace nightlark
