// Draws one view of a scene: decides what shows, and runs the painters in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/internal/culler.h"
#include "engine/render/internal/edge_smoother.h"
#include "engine/render/internal/glow_painter.h"
#include "engine/render/internal/model_painter.h"
#include "engine/render/internal/outline_painter.h"
#include "engine/render/internal/sky_painter.h"
#include "engine/render/internal/static_painter.h"

namespace nightlark {

class ScenePainter {
public:
    /// Draws on the screen, and leaves depth tests, culling and blending off.
    void Draw(const View& view, const Scenery& scenery, const std::string& sceneName);

private:
    /// What shows in this frame.
    struct Visible {
        std::vector<const BakedScene::Batch*> batches;
        std::vector<const ModelRenderer*> world;
        std::vector<Ref<ModelRenderer>> baked;
        std::vector<LitModel> hands;
        std::vector<LitModel> unbaked;
        std::vector<LitModel> outlined;  // of those not baked
        std::vector<LitModel> transparent;
    };

    void StartFrame(const View& view);
    void DrawOpaque(const View& view, const Visible& visible);
    void DrawSky(const View& view);
    void DrawBlended(const View& view, const Scenery& scenery, const Visible& visible);
    void NoteEdges(const View& view, const Visible& visible);
    void MarkOutlined(const View& view, const Scenery& scenery, const Visible& visible);
    void TakePicture(const View& view, const Scenery& scenery);
    void SmoothEdges(const View& view);
    void DrawOutlines(const View& view, const Scenery& scenery);
    void LoadBake(const std::string& sceneName);
    ModelRenderer::Cache& Refreshed(const ModelRenderer& renderer) const;
    LightCube LightOn(const ModelRenderer& renderer) const;
    Visible FindVisible(const View& view, const Scenery& scenery) const;

    std::optional<std::string> _sceneName;
    BakedScene _baked;
    int _bakeNumber = 0;
    std::vector<Ref<ModelRenderer>> _bakedInLastFrame;
    Culler _culler;
    StaticPainter _statics;
    ModelPainter _models;
    OutlinePainter _outlines{_models};
    SkyPainter _sky;
    GlowPainter _glows;
    EdgeSmoother _edges;
    /// Of the finished world with the outlines' marks, for the painters that look around a pixel.
    std::optional<gl::ScreenCopy> _picture;
};

}  // namespace nightlark
