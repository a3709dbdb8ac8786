// The baked light at the points of a grid, for the things that move.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/internal/shading.h"

namespace nightlark {

struct Probe {
    std::array<glm::u8vec3, 6> light{};
    /// A bit for each neighbour that it can see, and for itself. None when it is inside something.
    std::uint32_t links = 0;

    /// `step` runs from -1 to 1 on each axis.
    static std::uint32_t LinkTo(glm::ivec3 step) {
        return 1U << (step.x + 1 + (step.y + 1) * 3 + (step.z + 1) * 9);
    }
};

struct ProbeGrid {
    /// Four to a storey. Probes stand in the middle of their cells, and so clear of most walls.
    static inline const Vec3 Spacing{1, 0.8f, 1};

    glm::ivec3 first{0};
    glm::ivec3 count{0};
    std::vector<Probe> probes;

    glm::ivec3 CellOf(std::size_t index) const;
    Vec3 PositionOf(glm::ivec3 cell) const { return (Vec3(first + cell) + 0.5f) * Spacing; }

    /// Blends the probes around a point, but none from beyond a wall.
    LightCube Sample(Vec3 point) const;

private:
    const Probe& At(glm::ivec3 cell) const {
        return probes[cell.x + count.x * (cell.y + count.y * cell.z)];
    }
};

}  // namespace nightlark
