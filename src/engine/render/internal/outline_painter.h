// Draws the outlines of focused things: marks where their objects show, finds the tiles of the
// screen that hold those marks, and rims them, all without waiting for the GPU.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/model_painter.h"
#include "engine/render/internal/view.h"

namespace nightlark {

class Outline;

class OutlinePainter {
public:
    /// Its models are drawn by `models`.
    explicit OutlinePainter(ModelPainter& models);

    /// The outline's colour, and how much of it shows over its object.
    static Vec4 TintOf(const Outline& outline);

    /// Tints the pixels where the object shows by the outline's colour, and marks them with a 0 in
    /// the screen's fourth channel, which the world leaves at 1, and with a 1 in the stencil
    /// buffer. The caller has set blending, and a stencil test that lets each pixel be tinted
    /// once. It is tested against the world like the world itself, but it leaves the depths alone.
    /// Those of its models that are among `drawn`, and were marked by that, are left out.
    void Mark(const View& view, const Outline& outline, std::span<const LitModel> drawn);
    /// Notes which pixels and which tiles of the screen hold marks in `picture`, a copy of the
    /// screen taken after every outline was marked. What it finds stays on the GPU for the rims.
    void FindMarks(const View& view, std::span<const Outline* const> outlines,
                   const gl::Texture& picture);
    /// Rims the marks, and sets the marked pixels' alpha back to 1. The outlines share the marks,
    /// so where two are seen together, each also rims what shows of the other. The caller has set
    /// the world's depth range and a stencil test. The rim is drawn at `rimDepth`, so that only
    /// what is nearer than that hides it.
    void DrawRims(const View& view, std::span<const Outline* const> outlines, float rimDepth);

private:
    /// Where the tile at `tile` is kept, as the shaders find it.
    glm::ivec2 TexelOf(glm::ivec2 tile) const;
    /// Tells `program` how the tiles are laid out.
    void SetLayout(const gl::Program& program) const;
    /// The first of the tiles that `window` reaches into, and how many there are across and up,
    /// with `margin` more on every side, as far as the screen goes.
    std::pair<glm::ivec2, glm::ivec2> TilesOf(const Rect& window, const View& view,
                                              int margin) const;

    ModelPainter& _models;
    gl::Program _plain;  // for the marks
    gl::Program _bitFinder;
    gl::Program _tileFinder;
    gl::Program _rim;
    /// Of the screen's rows, 32 pixels to each texel, a bit each, set where they hold marks; and of
    /// its tiles, the box of the marks in each, and whether they are full of them.
    std::optional<gl::Canvas> _bits;
    std::optional<gl::Canvas> _tiles;
    int _tile = 0;          // pixels across
    glm::ivec2 _grid{0};    // tiles across and up the screen
    int _runBits = 0;       // a row of tiles takes 2^_runBits texels
    int _lineBits = 0;      // and a row of their texture 2^_lineBits
    int _largestPoint = 1;  // pixels across, that the driver draws
};

}  // namespace nightlark
