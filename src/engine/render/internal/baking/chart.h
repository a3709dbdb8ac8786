// The grid of light samples that is stretched over a flat face, or over a sheet of them.
#pragma once

#include <span>
#include <vector>

#include "engine/modelling/mesh.h"
#include "engine/render/internal/baking/lamp.h"

namespace nightlark {

/// Its outer samples lie on its edges, so charts need no padding between them in the lightmap.
struct Chart {
    const Mesh* mesh = nullptr;  // in world space
    std::span<const Face> faces;
    Vec3 origin;
    Vec3 across;  // of length 1, like `down`
    Vec3 down;
    Vec2 size;  // metres
    glm::ivec2 samples{1};
    std::size_t firstSample = 0;

    Chart(const Mesh& worldMesh, std::span<const Face> sheet, float spacing);

    Vec3 Normal() const { return faces.front().normal; }
    const nightlark::Paint& Paint() const { return faces.front().paint; }
    std::size_t SampleCount() const { return static_cast<std::size_t>(samples.x) * samples.y; }
    std::size_t IndexOf(glm::ivec2 cell) const { return firstSample + cell.x + cell.y * samples.x; }

    /// Where a sample is taken: within the face, and just off it.
    Vec3 SamplePoint(glm::ivec2 cell) const;
    /// From (0, 0) at the first sample to `samples` - 1 at the last.
    Vec2 GridPoint(Vec3 point) const;

private:
    Vec2 Flat(Vec3 point) const;
    Vec2 PulledInside(Vec2 point) const;
};

/// The charts of the meshes' opaque faces, in order, with their samples numbered one after another.
/// Samples lie closest together near the lamps, which is where the player goes.
std::vector<Chart> MakeCharts(std::span<const Mesh> worldMeshes, std::span<const Lamp> lamps);

}  // namespace nightlark
