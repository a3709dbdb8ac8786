/*
 * Ties a collider's life as a component to the physics world. Enabling it registers a proxy and
 * disabling it withdraws that proxy, so `_proxy` doubles as the sign that the collider is switched
 * on. The overlap query and the walk calls go through the proxy and, without one, give an empty
 * list, the object's own position or nothing. `WorldTriangles` needs no proxy, since it works from
 * `Shape` and the object's pose.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/physics_world.h"

namespace nightlark {
namespace {

std::vector<Vec3> Triangles(const BoxShape& box) {
    // Corners are numbered by their x, y and z bits, as `Bounds` does.
    static constexpr std::array Order{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                      2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    const auto corners =
        Bounds{box.center - box.size * 0.5f, box.center + box.size * 0.5f}.Corners();
    std::vector<Vec3> triangles;
    for (const int index : Order) {
        triangles.push_back(corners.at(index));
    }
    return triangles;
}

std::vector<Vec3> Triangles(const CapsuleShape& capsule) {
    // The height is raised to at least the width, so that a sphere's box encloses it whole: radius
    // 0.5 with height 0 gives a cube of side 1.
    const float width = 2 * capsule.radius;
    return Triangles(BoxShape{capsule.center, {width, std::max(capsule.height, width), width}});
}

std::vector<Vec3> Triangles(const MeshShape& mesh) {
    return mesh.corners;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", _isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _proxy) {
        PhysicsWorld::Current().Rebuild(*_proxy);
    }
}

std::vector<Vec3> Collider::WorldTriangles() const {
    std::vector<Vec3> corners = std::visit([](const auto& one) { return Triangles(one); }, Shape());
    for (Vec3& corner : corners) {
        corner = Owner().ToWorld(corner);
    }
    return corners;
}

std::vector<Collider*> Collider::Overlapping(float depth) const {
    if (!_proxy) {
        return {};
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    // Until this call, objects moved since the last catch-up still have their old poses in the
    // physics world.
    world.FollowObjects();

    std::vector<Collider*> found;
    const LayerMask met = world.Settings().MetBy(_proxy->layer);
    for (const ColliderProxy* other : world.Near(_proxy->WorldBounds(), met)) {
        // Comparing owners rather than colliders leaves out this one and also its siblings on the
        // same object.
        if (&other->collider.Owner() != &Owner() && Overlaps(*_proxy, *other, depth)) {
            found.push_back(&other->collider);
        }
    }
    return found;
}

Vec3 Collider::EntryPosition() const {
    return _proxy ? PhysicsWorld::Current().EntryPosition(*_proxy) : Owner().Position();
}

void Collider::NoteWalk(Vec3 from, Vec3 to) {
    if (_proxy && from != to) {
        PhysicsWorld::Current().NoteWalk(*_proxy, from, to);
    }
}

void Collider::FinishWalk() {
    if (_proxy) {
        PhysicsWorld::Current().FinishWalk(*_proxy);
    }
}

void Collider::OnEnable() {
    auto proxy = std::make_unique<ColliderProxy>(*this);
    PhysicsWorld::Current().Add(*proxy);
    // Kept only once `Add` has returned, so an exception out of it leaves the collider without a
    // proxy.
    _proxy = std::move(proxy);
}

void Collider::OnDisable() {
    if (_proxy) {
        PhysicsWorld::Current().Remove(*_proxy);
        _proxy.reset();
    }
}

}  // namespace nightlark
