// Exact tests against one collider: gaps, sweeps, overlaps and rays.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/physics.h"

namespace nightlark {

/// Every point within `radius` of the line from `a` to `b`, in world space.
struct Capsule {
    Vec3 a;
    Vec3 b;
    float radius = 0;

    Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    /// Around everything that it passes on its way by `motion`.
    Bounds SweptBounds(Vec3 motion = {}) const;
};

/// A convex part of a collider: all of it, or one triangle of a concave mesh.
struct Piece {
    const ColliderProxy* proxy = nullptr;
    std::optional<std::array<Vec3, 3>> triangle;
};

struct Contact {
    const ColliderProxy* proxy = nullptr;
    Vec3 point;     // on the piece
    Vec3 normal;    // away from the piece
    float gap = 0;  // negative when they overlap
};

struct SweepHit {
    float fraction = 0;  // of the motion
    Contact contact;
};

/// How deep a swept capsule may graze a surface without hitting it, in metres.
constexpr float GrazeDepth = 0.001f;

std::optional<Capsule> AsCapsule(const ColliderProxy& proxy);
void AppendPieces(const ColliderProxy& proxy, const Bounds& within, std::vector<Piece>& pieces);

Contact NearestContact(const Capsule& capsule, const Piece& piece);
/// The first touch that would go on to be more than a graze.
std::optional<SweepHit> Sweep(const Capsule& capsule, Vec3 motion, std::span<const Piece> pieces);

/// Only by more than `depth` metres: at 0, touching counts.
bool Overlaps(const Capsule& capsule, const ColliderProxy& proxy, float depth = 0);
/// Two concave meshes never overlap.
bool Overlaps(const ColliderProxy& first, const ColliderProxy& second, float depth = 0);

std::optional<RayHit> CastRayAt(const ColliderProxy& proxy, const Ray& ray, float maxDistance);

}  // namespace nightlark
