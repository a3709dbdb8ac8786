// Draws what is not baked: things that move, everything transparent, and outlines.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"
#include "engine/render/model_renderer.h"

namespace nightlark {

class Outline;

struct LitModel {
    const ModelRenderer* renderer = nullptr;
    LightCube light;
    const Outline* outline = nullptr;  // that tints it where it is drawn as outlined
};

class ModelPainter {
public:
    /// Outlined models are drawn by their opaque faces, tinted and marked where they show as
    /// `MarkOutlined` does, if the caller has set the stencil buffer to be written.
    enum class Faces { Opaque, Transparent, Outlined };

    ModelPainter();

    void Draw(const View& view, std::span<const LitModel> models, Faces faces);
    /// Tints the pixels where the object shows by the outline's colour, and marks them with a 0 in
    /// the screen's fourth channel, which the world leaves at 1, and with a 1 in the stencil
    /// buffer. The caller has set blending, and a stencil test that lets each pixel be tinted
    /// once. It is tested against the world like the world itself, but it leaves the depths alone.
    /// Those of its models that are among `drawn`, and were marked by that, are left out.
    void MarkOutlined(const View& view, const Outline& outline, std::span<const LitModel> drawn);
    /// Finds where the outlines' marks are in `picture`, a copy of the screen taken after every
    /// outline was marked. A software renderer waits here for a short pass over the copy. The
    /// outlines share the marks, so where two are seen together, each also rims what shows of the
    /// other.
    void PrepareRims(const View& view, std::span<const Outline* const> outlines,
                     const gl::Texture& picture);
    /// Sets the marked pixels' alpha back to 1, then rims them. The caller has set the world's
    /// depth range, blending, and a stencil test. The rim is drawn at `rimDepth`, so that only what
    /// is nearer than that hides it.
    void DrawOutline(const View& view, const Outline& outline, const gl::Texture& picture,
                     float rimDepth);

private:
    /// The opaque faces come first.
    struct Upload {
        gl::Geometry geometry;
        std::size_t opaqueCount = 0;
        std::size_t indexCount = 0;

        explicit Upload(const Mesh& mesh);
    };

    /// Of a tile of the screen: the box around its marked pixels, in pixels from its corner.
    struct Tile {
        glm::ivec2 low{0};
        glm::ivec2 high{0};
        bool isMarked = false;
        bool isFull = false;
    };

    const Upload& Bind(const Mesh& mesh);
    /// The corners of rectangles, four to each, that hold every pixel of a rim of `reach`.
    std::vector<Vec2> RimAreas(float reach) const;
    /// Of corners in pixels, four to each.
    void DrawRectangles(std::span<const Vec2> corners);

    gl::Program _lit;
    gl::Program _plain;  // for the outlines' marks
    gl::Program _rim;
    gl::Program _rowMarker;
    gl::Geometry _rectangles;
    gl::Sampler _smooth{GL_LINEAR};   // for the copy of the screen
    std::optional<gl::Canvas> _rows;  // of the tiles, two pixels high, for the marks in them
    int _tile = 0;                    // pixels across
    glm::ivec2 _firstTile{0};         // of those where the marks may be
    glm::ivec2 _tileSpan{0};
    std::vector<Tile> _tiles;                            // row by row
    std::unordered_map<std::uint64_t, Upload> _uploads;  // by fingerprint
};

}  // namespace nightlark
