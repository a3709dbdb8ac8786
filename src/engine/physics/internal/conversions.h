// Between the engine's vectors and Bullet's.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace nightlark {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Bullet's quaternion takes w last, in the order x, y, z, w.
inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// `Quat` is built with w first, the reverse of Bullet's habit. Mixing up the two orders would
// still compile, but give a different rotation.
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace nightlark
