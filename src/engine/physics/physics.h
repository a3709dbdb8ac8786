// Questions about what is where. They see every object at its pose of this instant.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace nightlark {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

class Physics {
public:
    /// The layers that rays hit unless told otherwise, from Settings/Physics.
    static LayerMask DefaultRayMask();

    /// The nearest hit. A ray does not hit a collider that it starts inside.
    static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance,
                                         LayerMask mask = DefaultRayMask(),
                                         Triggers triggers = Triggers::Hit);

    /// Whether a solid lies between two points. Triggers do not count.
    static bool IsLineBlocked(Vec3 from, Vec3 to, LayerMask mask);

    /// Fills `found` with the colliders that touch the sphere, oldest first and as many as fit, and
    /// answers how many it wrote.
    static std::size_t OverlapSphere(Vec3 center, float radius, std::span<Collider*> found,
                                     LayerMask mask, Triggers triggers = Triggers::Hit);
};

}  // namespace nightlark
