// Draws what is not baked: things that move, and everything transparent.
#pragma once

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
    const Outline* outline = nullptr;  // that tints it where it is drawn as outlined
};

class ModelPainter {
public:
    /// Outlined models are drawn by their opaque faces, tinted and marked where they show as
    /// `OutlinePainter::Mark` does, if the caller has set the stencil buffer to be written.
    enum class Faces { Opaque, Transparent, Outlined };

    /// A mesh on the GPU. The opaque faces come first.
    struct Upload {
        gl::Geometry geometry;
        std::size_t opaqueCount = 0;
        std::size_t indexCount = 0;

        explicit Upload(const Mesh& mesh);
    };

    ModelPainter();

    void Draw(const View& view, std::span<const LitModel> models, Faces faces);
    /// Makes the mesh's geometry the one that is drawn from.
    const Upload& Bind(const Mesh& mesh);

private:
    gl::Program _lit;
    std::unordered_map<std::uint64_t, Upload> _uploads;  // by fingerprint
};

}  // namespace nightlark
