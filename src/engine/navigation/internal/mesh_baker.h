// Turns a level's colliders into a navigation mesh.
#pragma once

#include <array>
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

/// A box that agents keep out of, as the mesh sees it: a floor and the heights that it spans.
struct KeepOutBox {
    std::array<Vec3, 4> floor;
    float top = 0;
};

struct NavigationGround {
    /// The static solids on the navigation layers, three corners to a triangle.
    std::vector<Vec3> triangles;
    std::vector<KeepOutBox> keepOuts;
};

NavigationGround GatherGround(std::span<const Object* const> roots);

/// What a baked file starts with. It changes with the ground and with the way it is baked.
std::string BakeKey(const NavigationGround& ground);

/// Detour's data; empty when there is nowhere to stand.
std::string BakeMesh(const NavigationGround& ground);

}  // namespace nightlark
