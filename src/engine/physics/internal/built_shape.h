// A collider's shape in Bullet's terms.
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/collider.h"

namespace nightlark {

struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;  // what a concave shape points into
    std::unique_ptr<btCollisionShape> shape;
    Vec3 center;  // where the shape's origin lies in the object's frame, already scaled
};

BuiltShape BuildShape(const ColliderShape& shape, Vec3 scale);

}  // namespace nightlark
