// What a floor plan is built into: things to see and things to bump into.
#pragma once

#include <string>
#include <vector>

#include "engine/modelling/floor_plan.h"

namespace nightlark {

struct Construction {
    /// A room, a flight of stairs, a facade: small enough to be worth culling on its own.
    struct Piece {
        std::string name;
        Mesh mesh;
    };

    /// A solid box.
    struct Block {
        Vec3 center;
        Vec3 size;
        Quat rotation;
    };

    std::vector<Piece> pieces;
    std::vector<Block> blocks;
};

Construction Construct(const FloorPlan& plan);

}  // namespace nightlark
