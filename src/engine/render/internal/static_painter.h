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
    using Batches = std::span<const BakedScene::Batch* const>;

    StaticPainter();

    /// Takes the scene's vertices, indices and lightmap out of it. It comes before any drawing.
    void Upload(BakedScene& scene);
    void DrawPlain(const View& view, Batches batches) const;
    void DrawPatterned(const View& view, Batches batches, std::span<const Pattern> patterns) const;

private:
    void Begin(const gl::Program& program, const View& view) const;

    gl::Program _plain;
    gl::Program _patterned;
    gl::Geometry _geometry;
    std::optional<gl::Texture> _lightmap;
};

}  // namespace nightlark
