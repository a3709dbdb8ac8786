/*
 * Answers spatial questions in two passes: the world picks colliders by their bounds, then an
 * exact test against the shape decides. The queries first let the world catch up with moved
 * objects, so answers fit the current poses.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/physics_world.h"

namespace nightlark {
namespace {

bool Counts(const ColliderProxy& proxy, Triggers triggers) {
    return triggers == Triggers::Hit || !proxy.collider.IsTrigger();
}

}  // namespace

LayerMask Physics::DefaultRayMask() {
    return PhysicsWorld::Current().Settings().rayMask;
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask mask,
                                       Triggers triggers) {
    if (maxDistance <= 0 || ray.direction == Vec3()) {
        return std::nullopt;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    world.FollowObjects();

    std::optional<RayHit> nearest;
    // Candidates come by age, not distance, so each one is compared; at equal distance the older
    // stays.
    for (const ColliderProxy* proxy : world.Along(ray, maxDistance, mask)) {
        const std::optional<RayHit> hit =
            Counts(*proxy, triggers) ? CastRayAt(*proxy, ray, maxDistance) : std::nullopt;
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

bool Physics::IsLineBlocked(Vec3 from, Vec3 to, LayerMask mask) {
    // For equal points the distance is zero, and `CastRay` answers nothing before it uses the
    // direction: not blocked.
    const Ray ray{from, Normalized(to - from)};
    return CastRay(ray, glm::distance(from, to), mask, Triggers::Ignore).has_value();
}

std::size_t Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> found,
                                   LayerMask mask, Triggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.FollowObjects();

    const Capsule sphere{center, center, radius};
    std::size_t count = 0;
    for (const ColliderProxy* proxy : world.Near(sphere.SweptBounds(), mask)) {
        // Once `found` is full, the exact test is skipped and further colliders go uncounted.
        if (count < found.size() && Counts(*proxy, triggers) && Overlaps(sphere, *proxy)) {
            found[count++] = &proxy->collider;
        }
    }
    return count;
}

}  // namespace nightlark
