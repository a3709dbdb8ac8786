/*
 * Turns a collider's shape into a Bullet shape with the object's scale worked into its measures,
 * one `Build` overload for each kind. The result is placed without scaling, so a changed scale
 * calls for a new build.
 */
#include "engine/physics/internal/built_shape.h"

#include "engine/physics/internal/conversions.h"

namespace nightlark {
namespace {

// Bullet's own margin is 4 cm, on which small loot would visibly hover.
constexpr float Margin = 0.003f;

BuiltShape Build(const BoxShape& box, Vec3 scale) {
    // The absolute value copes with mirrored scales, and the floor gives a box of no height a half
    // height of 3 mm.
    const Vec3 half = glm::max(glm::abs(box.size * scale) * 0.5f, Vec3(Margin));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    shape->setMargin(Margin);
    return {.shape = std::move(shape), .center = box.center * scale};
}

BuiltShape Build(const CapsuleShape& capsule, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    const float radius = std::max(capsule.radius * std::max(size.x, size.z), Margin);
    // Bullet measures a capsule between the centres of its caps: at scale 1, radius 0.5 and height
    // 2 give 1, while a height of 1 or less gives 0, a sphere.
    const float between = std::max(capsule.height * size.y - 2 * radius, 0.0f);
    return {.shape = std::make_unique<btCapsuleShape>(radius, between),
            .center = capsule.center * scale};
}

BuiltShape Build(const MeshShape& mesh, Vec3 scale) {
    const auto corner = [&](std::size_t i) { return ToBullet(mesh.corners[i] * scale); };
    if (mesh.isConvex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (std::size_t i = 0; i < mesh.corners.size(); ++i) {
            // `false` puts off the bounding box, which `recalcLocalAabb` then works out once for
            // all points.
            hull->addPoint(corner(i), false);
        }
        hull->setMargin(Margin);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        return {.shape = std::move(hull)};
    }

    auto triangles = std::make_unique<btTriangleMesh>();
    // One or two corners left over at the end make no triangle and are dropped.
    for (std::size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
        triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return {.triangles = std::move(triangles), .shape = std::move(shape)};
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& shape, Vec3 scale) {
    return std::visit([scale](const auto& kind) { return Build(kind, scale); }, shape);
}

}  // namespace nightlark
