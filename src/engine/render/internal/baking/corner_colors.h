// Finds the faces that are lit so evenly that they need no lightmap, which is dear to read.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/internal/baking/lighting.h"

namespace nightlark {

/// What the lightmap holds for one of the chart's samples.
glm::u8vec4 StoredLight(const Chart& chart, glm::ivec2 cell, const Lighting& lighting);

/// The lit colours of the face's corners, if shading from one to another looks the same as the
/// lightmap would.
std::optional<std::vector<Vec3>> CornerColors(const Chart& chart, const Lighting& lighting);

}  // namespace nightlark
