/*
 * Measures the gap between a convex shape and a piece of a collider, and builds sweeps and overlap
 * tests on that. Colliders are first split into convex pieces, so that a concave mesh is handled
 * triangle by triangle. For capsules, `NearestContact` tries a precise search that knows boxes and
 * triangles, and falls back on Bullet's general one; other convex shapes go straight to the
 * general one. `Sweep` repeats the measurement while it moves the capsule forward. Rays take a
 * path of their own, with separate code for boxes and for the rest.
 */
#include "engine/physics/internal/contacts.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/internal/conversions.h"

namespace nightlark {
namespace {

constexpr float Tiny = 0.0001f;  // metres

const btBoxShape* AsBox(const ColliderProxy& proxy) {
    const bool isBox = proxy.Shape().getShapeType() == BOX_SHAPE_PROXYTYPE;
    return isBox ? static_cast<const btBoxShape*>(&proxy.Shape()) : nullptr;
}

// The cast is unchecked, so the shape must be convex. Callers make sure of it by testing
// `isConvex` first, or by holding a piece without a triangle, which `AppendPieces` makes only for
// convex shapes.
const btConvexShape& AsConvex(const ColliderProxy& proxy) {
    return static_cast<const btConvexShape&>(proxy.Shape());
}

/// Works for any convex shape, also a deeply overlapping one.
Contact GeneralContact(const btConvexShape& shape, const btTransform& at, const Piece& piece) {
    btTriangleShape triangle;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = at;
    // A triangle's corners are already in world space, so its frame is the identity.
    input.m_transformB = piece.triangle ? btTransform::getIdentity() : piece.proxy->Transform();
    if (piece.triangle) {
        for (int i = 0; i < 3; ++i) {
            triangle.m_vertices1[i] = ToBullet((*piece.triangle)[i]);
        }
        // Bullet's default margin would thicken the triangle by centimetres and make each gap too
        // small.
        triangle.setMargin(Tiny);
    }

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btPointCollector result;
    btGjkPairDetector(&shape, piece.triangle ? &triangle : &AsConvex(*piece.proxy), &simplex,
                      &depth)
        .getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) {
        // Only shapes that coincide give no answer.
        return {piece.proxy, FromBullet(at.getOrigin()), WorldUp, 0};
    }
    return {piece.proxy, FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld),
            result.m_distance};
}

Contact GeneralContact(const Capsule& capsule, const Piece& piece) {
    const Vec3 axis = capsule.b - capsule.a;
    const float length = glm::length(axis);
    // Bullet's capsule stands along its y axis around its middle, so it is turned from there onto
    // the line from `a` to `b`. A sphere has no such line, and dividing by its length of 0 would
    // spoil the rotation.
    const btQuaternion turn = length > Tiny ? shortestArcQuat({0, 1, 0}, ToBullet(axis / length))
                                            : btQuaternion::getIdentity();
    return GeneralContact(btCapsuleShape(capsule.radius, length),
                          btTransform(turn, ToBullet(capsule.a + axis * 0.5f)), piece);
}

Vec3 NearestOnTriangle(const std::array<Vec3, 3>& corners, Vec3 point) {
    btSubSimplexClosestResult result;
    btVoronoiSimplexSolver().closestPtPointTriangle(
        ToBullet(point), ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]), result);
    return FromBullet(result.m_closestPointOnSimplex);
}

/// The general search loses precision against floor-sized shapes, and the mover would shiver. This
/// one halves its way along the capsule's axis. It has no answer when the axis touches the shape.
template <class NearestPoint>
std::optional<Contact> ExactContact(Vec3 from, Vec3 to, float radius, NearestPoint nearestTo) {
    const Vec3 axis = to - from;
    // Along a line, the distance to a convex shape first falls and then rises. The sign of this
    // product therefore tells whether the nearest place lies further on. With an axis of length 0
    // it is 0, so a sphere skips the search.
    const auto nearsFurtherOn = [&](Vec3 at) { return glm::dot(nearestTo(at) - at, axis) > 0; };
    if (nearsFurtherOn(from)) {
        // Each round halves the stretch that holds the nearest place. After 18 rounds an axis of
        // 1.2 m is down to about 5 micrometres.
        for (int i = 0; i < 18; ++i) {
            const Vec3 middle = (from + to) * 0.5f;
            (nearsFurtherOn(middle) ? from : to) = middle;
        }
    }

    const Vec3 point = nearestTo(from);
    const float distance = glm::distance(from, point);
    // The normal is the offset divided by its length, which gives no usable direction near 0.
    // `NearestContact` then turns to the general search.
    if (distance < Tiny) {
        return std::nullopt;
    }
    // A distance of 0.25 m with a radius of 0.3 m gives a gap of -0.05 m, an overlap.
    return Contact{.point = point, .normal = (from - point) / distance, .gap = distance - radius};
}

std::optional<Contact> ExactContact(const Capsule& capsule, const Piece& piece) {
    if (piece.triangle) {
        return ExactContact(capsule.a, capsule.b, capsule.radius,
                            [&](Vec3 at) { return NearestOnTriangle(*piece.triangle, at); });
    }
    const btBoxShape* box = AsBox(*piece.proxy);
    if (!box) {
        return std::nullopt;
    }

    // In the box's own frame the nearest point is a plain clamp to its half extents. The frame
    // only turns and shifts, so the gap holds in world space as it is, while the point and the
    // normal must be taken back.
    const btTransform& frame = piece.proxy->Transform();
    const Vec3 half = FromBullet(box->getHalfExtentsWithMargin());
    std::optional<Contact> contact =
        ExactContact(FromBullet(frame.invXform(ToBullet(capsule.a))),
                     FromBullet(frame.invXform(ToBullet(capsule.b))), capsule.radius,
                     [half](Vec3 at) { return glm::clamp(at, -half, half); });
    if (contact) {
        contact->point = FromBullet(frame * ToBullet(contact->point));
        contact->normal = FromBullet(frame.getBasis() * ToBullet(contact->normal));
    }
    return contact;
}

/// Advances from `fraction` until the gap has closed to `gap`. The gap to a convex piece never
/// closes faster than it does now, so no step overshoots.
std::optional<SweepHit> CloseIn(const Capsule& capsule, Vec3 motion, const Piece& piece,
                                float fraction, float gap) {
    Contact contact;
    // If the rounds run out, the place reached so far still counts as a hit.
    for (int i = 0; i < 16; ++i) {
        contact = NearestContact(capsule.Moved(motion * fraction), piece);
        // How many metres the gap would shrink over the whole motion. Moving 1 m straight at a
        // wall 0.4 m away, with `gap` 0, gives 1 and `left` 0.4, so the fraction becomes 0.4; the
        // next round finds nothing left and stops.
        const float closing = -glm::dot(motion, contact.normal);
        const float left = contact.gap - gap;
        // No hit when the capsule moves along or away from the surface, or when the rest of the
        // motion is too short to reach it. A capsule already deeper than `gap` has a negative
        // `left`: it hits at once if it moves further in, and not at all if it moves out.
        if (closing <= Tiny * 0.1f || left > closing * (1 - fraction)) {
            return std::nullopt;
        }
        if (left <= Tiny) {
            break;
        }
        fraction += left / closing;
    }
    return SweepHit{fraction, contact};
}

std::optional<RayHit> CastRayAtBox(const btTransform& frame, Vec3 half, const Ray& ray,
                                   float maxDistance) {
    const Vec3 origin = FromBullet(frame.invXform(ToBullet(ray.origin)));
    // Multiplying from the left applies the transposed basis, which undoes the box's rotation. A
    // direction takes no shift, unlike the origin.
    const Vec3 direction = FromBullet(ToBullet(ray.direction) * frame.getBasis());
    float entry = -1;
    float exit = maxDistance;
    Vec3 normal;
    // The ray is inside the box between the last near side it crosses and the first far side. With
    // half extents of 1, a ray from x = -3 along +x enters at 2 and leaves at 4, and the normal
    // points to -x.
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these sides either stays between them, which limits nothing, or
            // misses the box. An `exit` of -1 marks the miss, and later axes never raise it.
            exit = std::abs(origin[axis]) > half[axis] ? -1 : exit;
            continue;
        }
        const float nearSide = -std::copysign(half[axis], direction[axis]);
        const float toNearSide = (nearSide - origin[axis]) / direction[axis];
        if (toNearSide > entry) {
            entry = toNearSide;
            normal = {};
            normal[axis] = glm::sign(nearSide);
        }
        exit = std::min(exit, (-nearSide - origin[axis]) / direction[axis]);
    }
    // A box behind the ray, or one that the ray starts inside, has a negative `entry` and counts
    // as missed. As `exit` began at `maxDistance`, a box too far away fails the second test.
    if (entry < 0 || entry > exit) {
        return std::nullopt;
    }
    return RayHit{.normal = FromBullet(frame.getBasis() * ToBullet(normal)), .distance = entry};
}

std::optional<RayHit> CastRayAtAnyShape(const ColliderProxy& proxy, const Ray& ray,
                                        float maxDistance) {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.At(maxDistance));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Bullet takes the object as changeable, but only hands it back to the callback.
    btCollisionWorld::rayTestSingle(
        btTransform(btMatrix3x3::getIdentity(), from), btTransform(btMatrix3x3::getIdentity(), to),
        const_cast<btCollisionObject*>(&proxy.object), &proxy.Shape(), proxy.Transform(), result);
    // The fraction is of the whole ray, so 0.25 over 20 m becomes 5 m below. A hit at the very
    // start is dropped.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) {
        return std::nullopt;
    }
    return RayHit{.normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                  .distance = result.m_closestHitFraction * maxDistance};
}

class TriangleGatherer final : public btTriangleCallback {
public:
    TriangleGatherer(const ColliderProxy& proxy, std::vector<Piece>& pieces)
        : _proxy(proxy), _pieces(pieces) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // Bullet hands over corners in the mesh's own frame, whereas a piece keeps them in world
        // space.
        const auto corner = [&](int i) { return FromBullet(_proxy.Transform() * corners[i]); };
        _pieces.push_back({&_proxy, std::array{corner(0), corner(1), corner(2)}});
    }

private:
    const ColliderProxy& _proxy;
    std::vector<Piece>& _pieces;
};

}  // namespace

Bounds Capsule::SweptBounds(Vec3 motion) const {
    // The motion stretches the box only on the side it heads for: 2 m along +x moves the upper x
    // by 2 and leaves the lower one alone.
    return {glm::min(a, b) + glm::min(motion, Vec3()) - radius,
            glm::max(a, b) + glm::max(motion, Vec3()) + radius};
}

std::optional<Capsule> AsCapsule(const ColliderProxy& proxy) {
    if (proxy.Shape().getShapeType() != CAPSULE_SHAPE_PROXYTYPE) {
        return std::nullopt;
    }
    const auto& shape = static_cast<const btCapsuleShape&>(proxy.Shape());
    // The half height leaves out the caps, so `a` and `b` are the centres of the caps. For a
    // sphere they coincide.
    const btVector3 end(0, shape.getHalfHeight(), 0);
    return Capsule{FromBullet(proxy.Transform() * -end), FromBullet(proxy.Transform() * end),
                   shape.getRadius()};
}

void AppendPieces(const ColliderProxy& proxy, const Bounds& within, std::vector<Piece>& pieces) {
    // A convex shape is added whole, even if it lies outside `within`.
    if (proxy.Shape().isConvex()) {
        pieces.push_back({&proxy});
        return;
    }
    btVector3 min;
    btVector3 max;
    // The box around the turned bounds can be larger than the bounds themselves, so some triangles
    // outside `within` may come along. They cost time but no accuracy, as callers measure each
    // piece.
    btTransformAabb(ToBullet(within.min), ToBullet(within.max), 0, proxy.Transform().inverse(), min,
                    max);
    TriangleGatherer gatherer(proxy, pieces);
    static_cast<const btConcaveShape&>(proxy.Shape()).processAllTriangles(&gatherer, min, max);
}

Contact NearestContact(const Capsule& capsule, const Piece& piece) {
    std::optional<Contact> contact = ExactContact(capsule, piece);
    if (!contact) {
        return GeneralContact(capsule, piece);
    }
    // The precise search fills in everything but the proxy.
    contact->proxy = piece.proxy;
    return *contact;
}

std::optional<SweepHit> Sweep(const Capsule& capsule, Vec3 motion, std::span<const Piece> pieces) {
    std::optional<SweepHit> first;
    for (const Piece& piece : pieces) {
        // The first look finds where the capsule touches, the second whether it would sink in by
        // `GrazeDepth` if it went on from there. A touch after which the motion goes only 0.5 mm
        // deeper is therefore no hit. On a tie the earlier piece stays.
        const std::optional<SweepHit> touch = CloseIn(capsule, motion, piece, 0, 0);
        // Without the second look, the seam between two flush walls would catch a sliding capsule.
        if (touch && (!first || touch->fraction < first->fraction) &&
            CloseIn(capsule, motion, piece, touch->fraction, -GrazeDepth)) {
            first = touch;
        }
    }
    return first;
}

bool Overlaps(const Capsule& capsule, const ColliderProxy& proxy, float depth) {
    // With a depth of 0.01 the gap must be -0.01 or less, while at 0 a gap of exactly 0 is enough.
    std::vector<Piece> pieces;
    AppendPieces(proxy, capsule.SweptBounds(), pieces);
    return std::ranges::any_of(
        pieces, [&](const Piece& piece) { return NearestContact(capsule, piece).gap <= -depth; });
}

bool Overlaps(const ColliderProxy& first, const ColliderProxy& second, float depth) {
    // A capsule on either side takes the path through the precise search. Of the remaining pairs,
    // a concave first shape changes places with a convex second one, so that below this point
    // `first` is convex, as `AsConvex` requires.
    if (const std::optional<Capsule> capsule = AsCapsule(first)) {
        return Overlaps(*capsule, second, depth);
    }
    if (const std::optional<Capsule> capsule = AsCapsule(second)) {
        return Overlaps(*capsule, first, depth);
    }
    if (!first.Shape().isConvex()) {
        return second.Shape().isConvex() && Overlaps(second, first, depth);
    }

    std::vector<Piece> pieces;
    AppendPieces(second, first.WorldBounds(), pieces);
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return GeneralContact(AsConvex(first), first.Transform(), piece).gap <= -depth;
    });
}

std::optional<RayHit> CastRayAt(const ColliderProxy& proxy, const Ray& ray, float maxDistance) {
    const btBoxShape* box = AsBox(proxy);
    std::optional<RayHit> hit =
        box ? CastRayAtBox(proxy.Transform(), FromBullet(box->getHalfExtentsWithMargin()), ray,
                           maxDistance)
            : CastRayAtAnyShape(proxy, ray, maxDistance);
    // Both ray tests leave the collider and the point to be filled in here.
    if (hit) {
        hit->collider = &proxy.collider;
        hit->point = ray.At(hit->distance);
    }
    return hit;
}

}  // namespace nightlark
