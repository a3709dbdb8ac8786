/*
 * Mirrors one body into Bullet and carries the simulated pose back to its object. A step starts
 * with `BeginStep`, which rebuilds, teleports or pushes the rigid body where the game changed
 * something; `EndSubStep` then reads velocity and pose back, and `Show` blends the last two poses
 * onto the object. The object's pose version tells the game's moves from those written here. Poses
 * held here are of the centre of mass, so `_massOffset` is added on the way in and taken off on
 * the way out.
 */
#include "engine/physics/internal/simulated_body.h"

#include "engine/physics/internal/conversions.h"
#include "engine/physics/internal/physics_world.h"

namespace nightlark {
namespace {

// Enough to bring a rolling vase to rest within a few metres.
constexpr float LinearDamping = 0.1f;
constexpr float AngularDamping = 0.85f;
constexpr float RestingSpeed = 0.06f;  // metres a second
constexpr float RestingSpin = 0.5f;    // radians a second

}  // namespace

void SimulatedBody::WakeIfTouching(const btBroadphaseProxy& other) {
    if (!_rigid) {
        return;
    }
    const btBroadphaseProxy& own = *_rigid->getBroadphaseHandle();
    // Only this body's mask is asked, against the other's group.
    if ((own.m_collisionFilterMask & other.m_collisionFilterGroup) != 0 &&
        TestAabbAgainstAabb2(own.m_aabbMin, own.m_aabbMax, other.m_aabbMin, other.m_aabbMax)) {
        _rigid->activate();
    }
}

void SimulatedBody::BeginStep() {
    // Changing to or from kinematic needs a rebuild, because mass and the convexity of meshes
    // depend on it.
    if (_isStale || _isKinematic != _body._isKinematic) {
        Assemble();
    }
    if (!_rigid) {
        return;
    }

    if (_body.Owner().PoseVersion() != _poseVersion) {
        Teleport();
    }
    // The flag is cleared even for a kinematic body, whose push is dropped. Without a rigid body
    // the return above leaves it set.
    if (std::exchange(_body._wasPushed, false) && !_isKinematic) {
        _rigid->setLinearVelocity(ToBullet(_body._velocity));
        _rigid->setAngularVelocity(ToBullet(glm::radians(_body._angularVelocity)));
        _rigid->activate();
    }
    _previous = _current;
}

void SimulatedBody::EndSubStep() {
    if (!_rigid || _isKinematic) {
        return;
    }
    _body._velocity = FromBullet(_rigid->getLinearVelocity());
    _body._angularVelocity = glm::degrees(FromBullet(_rigid->getAngularVelocity()));
    if (IsAwake()) {
        // Comes before the pose is read, so that `_current` holds the place the wall allows.
        StopAtWalls();
        _current = FromBullet(_rigid->getWorldTransform());
        _isShown = false;
    }
}

void SimulatedBody::Show(float fraction) {
    Object& owner = _body.Owner();
    // If the game has moved the object since, its pose stands until `BeginStep` teleports the
    // rigid body there.
    if (_isShown || !_rigid || _body._isKinematic || owner.PoseVersion() != _poseVersion) {
        return;
    }
    // A body at rest is put exactly at `_current` once, then skipped until a sub-step finds it
    // awake.
    _isShown = !IsAwake();
    const float t = _isShown ? 1 : fraction;
    const Quat rotation = Lerp(_previous.rotation, _current.rotation, t);
    owner.SetRotation(rotation);
    owner.SetPosition(Lerp(_previous.position, _current.position, t) - rotation * _massOffset);
    // Setting the pose changes the version; unrecorded, the next `BeginStep` would take it for a
    // move by the game.
    _poseVersion = owner.PoseVersion();
}

void SimulatedBody::Assemble() {
    Dismantle();
    _isStale = false;
    _isKinematic = _body._isKinematic;
    AssembleShape();
    if (_parts.empty()) {
        return;
    }

    // Bullet takes a mass of zero as immovable by forces.
    const float mass = _isKinematic ? 0 : _body._mass;
    btVector3 inertia;
    _shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, _shape.get(), inertia);
    info.m_friction = _body._friction;
    info.m_restitution = _body._bounciness;
    info.m_linearDamping = LinearDamping;
    info.m_angularDamping = AngularDamping;
    info.m_linearSleepingThreshold = RestingSpeed;
    info.m_angularSleepingThreshold = RestingSpin;
    info.m_startWorldTransform = ToBullet(Pose{MassCenter(), _body.Owner().Rotation()});
    _rigid = std::make_unique<btRigidBody>(info);

    const Layer layer = _body.Owner().Layer();
    const LayerMask met = PhysicsWorld::Current().Settings().MetBy(layer);
    _dynamics.addRigidBody(_rigid.get(), 1 << layer.index, static_cast<int>(met.bits));
    // Makes `BeginStep` hand the body's velocity to the new rigid body, which starts with none.
    _body._wasPushed = true;
    Teleport();
}

void SimulatedBody::AssembleShape() {
    const Object& owner = _body.Owner();
    const btTransform toBody = ToBullet(Pose{owner.Position(), owner.Rotation()}).inverse();
    _shape = std::make_unique<btCompoundShape>(false);
    for (const Collider* collider : owner.FindAllInChildren<Collider>()) {
        // A collider under a nested body belongs to that one and is left out here.
        if (!collider->IsEnabled() || collider->IsTrigger() ||
            collider->FindInParents<PhysicsBody>() != &_body) {
            continue;
        }
        ColliderShape shape = collider->Shape();
        // Bullet does not collide moving concave meshes with each other, so a dynamic body gets
        // the convex form.
        if (auto* mesh = std::get_if<MeshShape>(&shape); mesh && !_isKinematic) {
            mesh->isConvex = true;
        }
        const Object& holder = collider->Owner();
        const BuiltShape& part = _parts.emplace_back(BuildShape(shape, holder.Scale()));
        const Pose pose{holder.Position() + holder.Rotation() * part.center, holder.Rotation()};
        _shape->addChildShape(toBody * ToBullet(pose), part.shape.get());
    }

    btVector3 min;
    btVector3 max;
    _shape->getAabb(btTransform::getIdentity(), min, max);
    const Vec3 size = FromBullet(max - min);
    // The middle of the bounds serves as centre of mass. Bounds from (-1, 0, -1) to (1, 4, 1) give
    // an offset of (0, 2, 0) and a core radius of 0.5.
    _massOffset = FromBullet(min) + size * 0.5f;
    _coreRadius = std::min({size.x, size.y, size.z}) * 0.25f;
    for (int i = 0; i < _shape->getNumChildShapes(); ++i) {
        _shape->getChildTransform(i).getOrigin() -= ToBullet(_massOffset);
    }
    // The child origins were edited in place, which leaves the compound's stored bounds outdated.
    _shape->recalculateLocalAabb();
}

// Goes from user to used: the world refers to the rigid body, that to the shape, and the shape to
// the parts.
void SimulatedBody::Dismantle() {
    if (_rigid) {
        _dynamics.removeRigidBody(_rigid.get());
    }
    _rigid.reset();
    _shape.reset();
    _parts.clear();
}

void SimulatedBody::Teleport() {
    _current = _previous = {MassCenter(), _body.Owner().Rotation()};
    // Starts the wall sweep afresh, so that a jump is not swept as motion.
    _clearAt = _current.position;
    _poseVersion = _body.Owner().PoseVersion();
    _rigid->setCenterOfMassTransform(ToBullet(_current));
    _rigid->activate();
    _dynamics.updateSingleAabb(_rigid.get());
}

// Holds the body's core back at the first wall on its way, where the next step finds the contact.
// Neither a hard throw nor a door that squeezes it then gets it through.
void SimulatedBody::StopAtWalls() {
    btTransform transform = _rigid->getWorldTransform();
    const Vec3 motion = FromBullet(transform.getOrigin()) - _clearAt;
    // Short motions add up, as `_clearAt` stays put: with a radius of 0.5 and 0.1 a sub-step, the
    // third one sweeps.
    if (glm::length(motion) < _coreRadius * 0.5f) {
        return;
    }

    PhysicsWorld& world = PhysicsWorld::Current();
    const Capsule core{_clearAt, _clearAt, _coreRadius};
    std::vector<Piece> walls = world.SolidPiecesNear(core.SweptBounds(motion),
                                                     world.Settings().MetBy(_body.Owner().Layer()));
    // What the core is already deep inside has moved onto it, and Bullet is pushing it out.
    std::erase_if(walls, [&](const Piece& wall) {
        return wall.proxy->body || NearestContact(core, wall).gap < -_coreRadius * 0.5f;
    });

    const std::optional<SweepHit> hit = Sweep(core, motion, walls);
    _clearAt += motion * (hit ? hit->fraction : 1);
    if (hit) {
        // Rotation and velocity are kept, so the body still presses on the wall.
        transform.setOrigin(ToBullet(_clearAt));
        _rigid->setCenterOfMassTransform(transform);
    }
}

Vec3 SimulatedBody::MassCenter() const {
    return _body.Owner().Position() + _body.Owner().Rotation() * _massOffset;
}

}  // namespace nightlark
