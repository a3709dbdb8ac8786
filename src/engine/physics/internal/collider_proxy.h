// What the physics keeps for a collider while it is switched on.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/modelling/bounds.h"
#include "engine/physics/internal/built_shape.h"
#include "engine/physics/physics_body.h"

namespace nightlark {

struct ColliderProxy {
    Collider& collider;
    std::uint64_t serial = 0;  // its place in the order of switching on
    Ref<PhysicsBody> body;     // which collides in its stead
    BuiltShape built;
    btCollisionObject object;
    Vec3 scale;
    std::uint32_t poseVersion = 0;
    Layer layer;
    bool awaitsTriggerTest = false;
    Vec3 testedAt;  // its centre at the last trigger test
    /// Where it walked by itself in the walk under way: the places of its object at the ends of
    /// each stride.
    std::vector<std::pair<Vec3, Vec3>> walked;

    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    const btCollisionShape& Shape() const { return *built.shape; }
    const btTransform& Transform() const { return object.getWorldTransform(); }
    Vec3 Center() const;
    Bounds WorldBounds() const;

    /// Takes the object's pose. The shape must be built for its scale.
    void Place();
};

}  // namespace nightlark
