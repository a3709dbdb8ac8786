// Draws the baked geometry: colour times lightmap, with patterns worked out for each pixel.
#pragma once

#include <optional>
#include <span>

#include "engine/render/internal/baked_scene.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"

namespace nightlark {

class StaticPainter {
public:
    StaticPainter();

    /// Takes the scene's vertices, indices and lightmap out of it.
    void Upload(BakedScene& scene);
    void Draw(const View& view, const BakedScene& scene,
              std::span<const BakedScene::Batch* const> batches) const;

private:
    gl::Program _plain;
    gl::Program _patterned;
    gl::Geometry _geometry;
    std::optional<gl::Texture> _lightmap;
};

}  // namespace nightlark
