// Turns a level's colliders into a navigation mesh.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

class Object;

/// Polygon flags of a baked mesh.
enum NavigationFlag : unsigned short {
    OpenToAgents = 1,
    ClosedToAgents = 2,
};

struct NavigationGround {
    /// The static solids on the navigation layers, three corners to a triangle.
    std::vector<Vec3> triangles;
    /// The keep-out boxes: four corners of a floor, then a point straight above the first.
    std::vector<Vec3> keepOuts;
};

NavigationGround GatherGround(std::span<const Object* const> roots);

/// What a baked file starts with. It changes with the ground and with the way it is baked.
std::string BakeKey(const NavigationGround& ground);

/// Detour's data; empty when there is nowhere to stand.
std::string BakeMesh(const NavigationGround& ground);

}  // namespace nightlark
