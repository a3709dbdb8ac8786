// Draws what is not baked: things that move, everything transparent, and outlines.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"
#include "engine/render/model_renderer.h"

namespace nightlark {

class Outline;

struct LitModel {
    const ModelRenderer* renderer = nullptr;
    LightCube light;
};

class ModelPainter {
public:
    enum class Faces { Opaque, Transparent };

    ModelPainter();

    void Draw(const View& view, std::span<const LitModel> models, Faces faces);
    /// The caller has set the world's depth range, blending by alpha, and a stencil test that
    /// lets each pixel be drawn once. The rim is drawn at `rimDepth`, so that only what is nearer
    /// than that hides it.
    void DrawOutline(const View& view, const Outline& outline, float rimDepth);

private:
    /// The opaque faces come first.
    struct Upload {
        gl::Geometry geometry;
        std::size_t opaqueCount = 0;
        std::size_t indexCount = 0;

        explicit Upload(const Mesh& mesh);
    };

    const Upload& Bind(const Mesh& mesh);
    /// Each vertex moved `width` pixels outward on the screen.
    void DrawSwollen(const gl::Program& program, const View& view,
                     std::span<ModelRenderer* const> renderers, float width);
    /// Marks each tile of `tile` pixels across, within `window` of them, that holds a pixel of the
    /// object in the copy of the screen, and leaves the tiles bound to the second texture unit.
    void DrawTiles(const View& view, int tile, const Rect& window);

    gl::Program _lit;
    gl::Program _swollen;
    gl::Program _rim;
    gl::Program _tiler;
    std::optional<gl::ScreenCopy> _screen;  // for the rims, which look around each pixel
    std::optional<gl::Canvas> _tiles;       // which tell the rims where not to look
    std::unordered_map<std::uint64_t, Upload> _uploads;  // by fingerprint
};

}  // namespace nightlark
