// What the painters have worked out about one model renderer.
#pragma once

#include <optional>
#include <span>

#include "engine/render/internal/baked_scene.h"
#include "engine/render/model_renderer.h"

namespace nightlark {

struct ModelRenderer::Cache {
    // The rest holds while these two do.
    std::uint32_t poseVersion = 0;
    int bakeNumber = -1;

    Bounds bounds;
    /// Empty for a renderer that is not in the bake.
    std::span<const BakedScene::Batch> batches;
    std::optional<LightCube> light;
    std::optional<bool> hasTransparentFaces;
};

}  // namespace nightlark
