#include "engine/render/internal/scene_painter.h"

#include <algorithm>

#include "engine/render/internal/model_cache.h"
#include "engine/render/outline.h"

namespace nightlark {
namespace {

/// The hands have the front of the depth range to themselves, so no wall ever covers them.
const Vec2 HandsDepths{0, 0.05f};
const Vec2 WorldDepths{0.05f, 1};
const Vec2 AllDepths{0, 1};

/// What lies behind walls is not drawn, so this shows through their cracks. Black would sparkle.
const Vec3 CrackColor{0.36f, 0.32f, 0.34f};

void UseDepths(Vec2 range) {
    glDepthRangef(range.x, range.y);
}

void BlendByAlpha() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

View ForHands(View view) {
    view.nearest = 0.02f;
    return view;
}

/// A door, with a different room on each side.
bool IsPartition(const Bounds& local) {
    return local.Size().y > 1.5f && std::min(local.Size().x, local.Size().z) < 0.3f;
}

}  // namespace

void ScenePainter::Draw(const View& view, const Scenery& scenery, const std::string& sceneName) {
    if (_sceneName != sceneName) {
        LoadBake(sceneName);
    }
    StartFrame(view);
    _culler.Prepare(view, _baked.occluders);
    const Visible visible = FindVisible(view, scenery);
    _bakedInLastFrame = visible.baked;

    DrawOpaque(view, visible);
    DrawSky(view);
    DrawBlended(view, scenery, visible);
    NoteEdges(view, visible);
    MarkOutlined(view, scenery, visible);
    TakePicture(view, scenery);
    SmoothEdges(view);
    DrawOutlines(view, scenery);

    UseDepths(AllDepths);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Each flush lets a software renderer's threads fill in pixels while this thread goes on. So the
// few large polygons come first, even before anything has been culled, and the many small ones
// last.
void ScenePainter::StartFrame(const View& view) {
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glClearColor(CrackColor.r, CrackColor.g, CrackColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    UseDepths(WorldDepths);

    const auto isUnchanged = [&](const Ref<ModelRenderer>& renderer) {
        return renderer && renderer->IsActiveAndEnabled() && !Refreshed(*renderer).batches.empty();
    };
    if (!std::ranges::all_of(_bakedInLastFrame, isUnchanged)) {
        _statics.ExpectNothing();
    }
    _statics.DrawExpected(view, _baked);
    glFlush();
}

void ScenePainter::DrawOpaque(const View& view, const Visible& visible) {
    _statics.DrawProminent(view, _baked, visible.batches, _culler);
    UseDepths(HandsDepths);
    _models.Draw(ForHands(view), visible.hands, ModelPainter::Faces::Opaque);
    UseDepths(WorldDepths);
    _models.Draw(view, visible.unbaked, ModelPainter::Faces::Opaque);
    // What is drawn after the outlined models takes their marks wherever it stands nearer.
    if (!visible.outlined.empty()) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        _models.Draw(view, visible.outlined, ModelPainter::Faces::Outlined);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
    }
    glFlush();
    _statics.DrawRest(view, _baked, _culler);
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::DrawSky(const View& view) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const Culler::Glimpse sky = _culler.GlimpseOfSky();
    if (sky.shown == 0) {
        return;
    }
    gl::Scissor(sky.window, view.size);
    UseDepths(Vec2(1));
    glDepthFunc(GL_LEQUAL);
    _sky.Draw(view);
    glDepthFunc(GL_LESS);
    glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::DrawBlended(const View& view, const Scenery& scenery, const Visible& visible) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    UseDepths(WorldDepths);
    _glows.Draw(view, scenery, _culler);

    glEnable(GL_CULL_FACE);
    BlendByAlpha();
    _models.Draw(view, visible.transparent, ModelPainter::Faces::Transparent);
    UseDepths(HandsDepths);
    _models.Draw(ForHands(view), visible.hands, ModelPainter::Faces::Transparent);
}

// An outline shows around what is seen of its object, which is tested against the world like the
// world itself, so whatever stands nearer hides it.
void ScenePainter::MarkOutlined(const View& view, const Scenery& scenery, const Visible& visible) {
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    UseDepths(WorldDepths);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Outline* outline : scenery.outlines) {
        _outlines.Mark(view, *outline, visible.outlined);
    }
    glDisable(GL_STENCIL_TEST);
}

// The rims read it first, so that a software renderer, which waits for what they read to be
// drawn, waits for little.
void ScenePainter::TakePicture(const View& view, const Scenery& scenery) {
    if (!_picture || _picture->Size() != glm::ivec2(view.size)) {
        _picture.emplace(view.size);
    }
    _picture->Take();
    _outlines.FindMarks(view, scenery.outlines, _picture->Picture());
}

void ScenePainter::NoteEdges(const View& view, const Visible& visible) {
    glFlush();
    for (const LitModel& model : visible.hands) {
        _edges.Add(ForHands(view), HandsDepths, *model.renderer, nullptr);
    }
    for (const ModelRenderer* renderer : visible.world) {
        _edges.Add(view, WorldDepths, *renderer, &_culler);
    }
}

void ScenePainter::SmoothEdges(const View& view) {
    UseDepths(AllDepths);
    BlendByAlpha();
    _edges.Draw(_picture->Picture(), view.size);
    glFlush();
}

// The rim stands in front of the world and behind the hands.
void ScenePainter::DrawOutlines(const View& view, const Scenery& scenery) {
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    UseDepths(WorldDepths);
    glEnable(GL_STENCIL_TEST);
    _outlines.DrawRims(view, scenery.outlines, HandsDepths.y);
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::LoadBake(const std::string& sceneName) {
    _sceneName = sceneName;
    _baked = BakedScene::Load(sceneName).value_or(BakedScene());
    ++_bakeNumber;
    _statics.Upload(_baked);
}

ModelRenderer::Cache& ScenePainter::Refreshed(const ModelRenderer& renderer) const {
    ModelRenderer::Cache& cache = renderer.Cached();
    const std::uint32_t poseVersion = renderer.Owner().PoseVersion();
    if (!cache.hasTransparentFaces) {
        cache.hasTransparentFaces = std::ranges::any_of(
            renderer.Mesh().Faces(), [](const Face& face) { return face.paint.IsTransparent(); });
    }
    if (cache.poseVersion != poseVersion || cache.bakeNumber != _bakeNumber) {
        cache.poseVersion = poseVersion;
        cache.bakeNumber = _bakeNumber;
        cache.bounds = renderer.WorldBounds();
        cache.light.reset();
        if (renderer.Owner().IsStatic()) {
            const auto [first, end] =
                std::equal_range(_baked.batches.begin(), _baked.batches.end(),
                                 BakedScene::Batch{BakedScene::KeyOf(renderer)},
                                 [](const auto& a, const auto& b) { return a.key < b.key; });
            cache.batches = {first, end};
        }
    }
    return cache;
}

LightCube ScenePainter::LightOn(const ModelRenderer& renderer) const {
    ModelRenderer::Cache& cache = renderer.Cached();
    if (!cache.light) {
        const Vec3 center = cache.bounds.Center();
        cache.light = _baked.probes.Sample(center);
        if (IsPartition(renderer.Mesh().Bounds())) {
            for (const int side : {0, 1, 4, 5}) {
                (*cache.light)[side] = _baked.probes.Sample(center + CubeAxis(side) * 0.5f)[side];
            }
        }
    }
    return *cache.light;
}

ScenePainter::Visible ScenePainter::FindVisible(const View& view, const Scenery& scenery) const {
    const Vec3 eye = view.eye.position;
    // The hands may well be inside a wall, but the eye never is.
    const LightCube lightAtEye = _baked.probes.Sample(eye - WorldUp * 0.3f);
    Visible visible;
    using Outlined = std::pair<const Outline*, const ModelRenderer*>;
    std::vector<Outlined> outlined;
    for (const Outline* outline : scenery.outlines) {
        for (const ModelRenderer* renderer : outline->Owner().FindAllInChildren<ModelRenderer>()) {
            outlined.emplace_back(outline, renderer);
        }
    }
    std::vector<std::pair<float, const BakedScene::Batch*>> batches;
    for (ModelRenderer* renderer : scenery.models) {
        if (!renderer->Owner().IsStatic() && IsInHands(renderer->Owner())) {
            visible.hands.push_back({renderer, lightAtEye});
            continue;
        }
        const ModelRenderer::Cache& cache = Refreshed(*renderer);
        if (!_culler.MayShow(cache.bounds)) {
            continue;
        }
        visible.world.push_back(renderer);
        for (const BakedScene::Batch& batch : cache.batches) {
            if (batch.polygonCount > 0 &&
                (cache.batches.size() == 1 || _culler.MayShow(batch.bounds))) {
                // Its size counts too, so that a floor comes after the rug on it.
                batches.emplace_back(
                    batch.bounds.DistanceTo(eye) + glm::length(batch.bounds.Size()) / 3, &batch);
            }
        }
        if (cache.batches.empty()) {
            const auto outline = std::ranges::find(outlined, renderer, &Outlined::second);
            if (outline != outlined.end()) {
                visible.outlined.push_back({renderer, LightOn(*renderer), outline->first});
            } else {
                visible.unbaked.push_back({renderer, LightOn(*renderer)});
            }
        } else {
            visible.baked.emplace_back(renderer);
        }
        if (*cache.hasTransparentFaces) {
            visible.transparent.push_back({renderer, LightOn(*renderer)});
        }
    }

    // Near to far saves shading hidden pixels; what is blended must go far to near.
    std::ranges::sort(batches);
    for (const auto& [distance, batch] : batches) {
        visible.batches.push_back(batch);
    }
    std::ranges::stable_sort(visible.transparent, std::greater(), [&](const LitModel& model) {
        return model.renderer->Cached().bounds.DistanceTo(eye);
    });
    return visible;
}

}  // namespace nightlark
