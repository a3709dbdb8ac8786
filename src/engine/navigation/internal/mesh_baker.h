// Turns a level's colliders into a navigation mesh.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

class Object;

/// The static solids on the navigation layers under these roots, three corners to a triangle.
std::vector<Vec3> GatherGround(std::span<const Object* const> roots);

/// What a baked file starts with. It changes with the triangles and with the way they are baked.
std::string BakeKey(const std::vector<Vec3>& triangles);

/// Detour's data; empty when there is nowhere to stand.
std::string BakeMesh(const std::vector<Vec3>& triangles);

}  // namespace nightlark
