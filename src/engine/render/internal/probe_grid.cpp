/*
 * Blends baked light from the eight probes around a point, leaving out those that the weightiest
 * one has no link to.
 */
#include "engine/render/internal/probe_grid.h"

namespace nightlark {

glm::ivec3 ProbeGrid::CellOf(std::size_t index) const {
    // The inverse of the index in At, x fastest: with count (4, 3, 2), 17 gives (1, 1, 1).
    const auto i = static_cast<int>(index);
    return {i % count.x, i / count.x % count.y, i / count.x / count.y};
}

LightCube ProbeGrid::Sample(Vec3 point) const {
    if (probes.empty()) {
        return StudioLight;
    }
    // Probes stand at whole numbers here: with first.x 0, an x of 2.25 becomes 1.75, three
    // quarters of the way from probe 1 to 2.
    const Vec3 place = glm::clamp(point / Spacing - 0.5f - Vec3(first), Vec3(0), Vec3(count - 1));
    std::array<glm::ivec3, 8> cells;
    std::array<float, 8> weights{};
    for (int i = 0; i < 8; ++i) {
        const glm::ivec3 step(i & 1, (i >> 1) & 1, i >> 2);
        const Vec3 share = glm::mix(1.0f - glm::fract(place), glm::fract(place), Vec3(step));
        cells[i] = glm::min(glm::ivec3(place) + step, count - 1);
        // The extra 1e-4 lets usable probes count even when the point is exactly on an unusable
        // one.
        weights[i] = At(cells[i]).links != 0 ? share.x * share.y * share.z + 1e-4f : 0;
    }

    const glm::ivec3 nearest = cells[std::ranges::max_element(weights) - weights.begin()];
    LightCube cube{};
    float total = 0;
    for (int i = 0; i < 8; ++i) {
        if ((At(nearest).links & Probe::LinkTo(cells[i] - nearest)) != 0) {
            total += weights[i];
            for (int side = 0; side < 6; ++side) {
                cube[side] += Vec3(At(cells[i]).light[side]) * weights[i];
            }
        }
    }
    // Dividing by total makes up for the probes left out.
    for (int side = 0; side < 6; ++side) {
        // Deep inside furniture no probe knows anything.
        cube[side] =
            total > 0 ? cube[side] * (BrightestLight / 255 / total) : StudioLight[side] / 2.0f;
    }
    return cube;
}

}  // namespace nightlark
