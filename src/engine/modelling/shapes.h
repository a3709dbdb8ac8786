// The shapes that models and buildings are made of.
#pragma once

#include <span>

#include "engine/modelling/mesh.h"

namespace nightlark {

/// Centred on the origin. `taper` scales its top in x and z.
Mesh MakeBox(Vec3 size, const Paint& paint, float bevel = 0, Vec2 taper = Vec2(1));

/// Turns a profile of (radius, height) points around the Y axis and closes both ends. The profile
/// runs up the outside, and may come down again inside.
Mesh MakeLathe(std::span<const Vec2> profile, int sides, const Paint& paint);

/// Centred on the origin, of radius 1.
Mesh MakeSphere(int sides, const Paint& paint);

/// Gives an outline in the XY plane a depth along Z, half to each side. It may be concave.
Mesh MakeExtrusion(std::span<const Vec2> outline, float depth, const Paint& paint);

/// A rod of constant thickness through two or more points.
Mesh MakeTube(std::span<const Vec3> path, float radius, int sides, const Paint& paint);

/// Moves, turns and scales, in the order that objects do.
Mat4 Placement(Vec3 position, Quat rotation = Quat(), Vec3 scale = Vec3(1));

}  // namespace nightlark
