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

    StaticPainter();

    /// Takes the scene's vertices and lightmap out of it. It comes before any drawing.
    void Upload(BakedScene& scene);

    // A frame calls these three in this order.

    /// Draws what was prominent in the last frame, as nearly all of it still is.
    void DrawExpected(const View& view, const BakedScene& scene);
    /// Draws the few polygons that fill most of the screen, and puts the others off.
    void DrawProminent(const View& view, const BakedScene& scene, Batches batches,
                       const Culler& culler);
    void DrawRest(const View& view, const BakedScene& scene, const Culler& culler);

    /// For when something that the last frame showed is gone.
    void ExpectNothing() { _expected.clear(); }

private:
    // The shadings that are not patterns. They cost less, and so they are drawn first.
    static constexpr int CornerLit = -2;
    static constexpr int Plain = -1;

    struct Piece {
        const BakedScene::Polygon* polygon = nullptr;
        int shading = Plain;
        /// All of a largely hidden polygon that is worth drawing.
        std::optional<Rect> window;
    };

    /// Pieces in a row that one call draws.
    struct Run {
        const Piece* first = nullptr;
        std::size_t firstIndex = 0;
        std::size_t endIndex = 0;
    };

    void Choose(Piece piece, const Culler::Glimpse& glimpse);
    void Draw(std::span<Piece> pieces, const View& view, const BakedScene& scene);
    void SetView(const View& view) const;
    void UseShading(int shading, const BakedScene& scene) const;

    gl::Program _cornerLit;
    gl::Program _plain;
    gl::Program _patterned;
    gl::Geometry _geometry;
    std::optional<gl::Texture> _lightmap;
    std::vector<Piece> _expected;
    std::vector<Piece> _prominent;
    std::vector<Piece> _rest;
    std::vector<Piece> _small;  // not yet culled
    std::vector<Run> _runs;
    std::vector<std::uint32_t> _indices;
};

}  // namespace nightlark
