// Draws the baked geometry: colour times lightmap, with patterns worked out for each pixel.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/internal/baked_scene.h"
#include "engine/render/internal/culler.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"

namespace nightlark {

class StaticPainter {
public:
    using Batches = std::span<const BakedScene::Batch* const>;

    /// How much of the screen a polygon covers.
    enum class Size { Large, Small };

    StaticPainter();

    /// Takes the scene's vertices and lightmap out of it. It comes before any drawing.
    void Upload(BakedScene& scene);
    /// Draws the polygons of this size that may show, those with the cheapest shading first.
    void Draw(const View& view, const BakedScene& scene, Batches batches, const Culler& culler,
              Size size);

private:
    /// Indices in a row that have the same pattern.
    struct Run {
        int pattern = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Fills the lists of indices.
    void Choose(const View& view, const BakedScene& scene, Batches batches, const Culler& culler,
                Size size);
    void Begin(const gl::Program& program, const View& view,
               std::span<const std::uint32_t> indices) const;

    gl::Program _cornerLit;
    gl::Program _plain;
    gl::Program _patterned;
    gl::Geometry _geometry;
    std::optional<gl::Texture> _lightmap;
    std::vector<std::uint32_t> _cornerLitIndices;
    std::vector<std::uint32_t> _plainIndices;
    std::vector<std::uint32_t> _patternedIndices;
    std::vector<Run> _runs;
};

}  // namespace nightlark
