/*
 * Tells where a proxy's shape lies in the world, going by the pose last copied into its Bullet
 * object, which lags behind the owner until `Place` runs again.
 */
#include "engine/physics/internal/collider_proxy.h"

#include "engine/physics/internal/conversions.h"

namespace nightlark {

Vec3 ColliderProxy::Center() const {
    return FromBullet(Transform().getOrigin());
}

Bounds ColliderProxy::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    Shape().getAabb(Transform(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void ColliderProxy::Place() {
    const Object& owner = collider.Owner();
    const Quat rotation = owner.Rotation();
    object.setWorldTransform(ToBullet(Pose{owner.Position() + rotation * built.center, rotation}));
    // Lets the world see later whether the owner has moved since.
    poseVersion = owner.PoseVersion();
}

}  // namespace nightlark
