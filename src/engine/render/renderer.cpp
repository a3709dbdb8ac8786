#include "engine/render/renderer.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/internal/scene_painter.h"

namespace nightlark {

struct Renderer::Graphics {
    ScenePainter painter;
    std::optional<gl::MultisampledTarget> target;

    void Draw(const View& view, const Scenery& scenery, const std::string& sceneName) {
        if (!getenv("MSAA")) {
            painter.Draw(view, scenery, sceneName);
            return;
        }
        GLint screen = 0;
        GLint alphaBits = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        if (!target || target->Size() != glm::ivec2(view.size)) {
            target.emplace(view.size, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
        }
        target->Bind();
        painter.Draw(view, scenery, sceneName);
        target->ResolveTo(screen);
    }
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::HandleInput() {
    Scenery::Live().debugLines.clear();
}

void Renderer::Draw() {
    const Camera* camera = Camera::Main();
    if (!camera && !preview) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>();
    }
    const Vec2 size = CurrentDevice().Screen().size;
    if (preview) {
        const auto& [from, at, fieldOfView, cutaway] = preview->viewpoint;
        const Scenery scenery = Scenery::Of(*preview->scene);
        View view{{from, LookRotation(at - from)}, fieldOfView, size, scenery.CurrentNight()};
        view.nearest = std::max(view.nearest, cutaway);
        _graphics->Draw(view, scenery, preview->sceneName);
    } else {
        const Pose eye{camera->Owner().Position(), camera->Owner().Rotation()};
        const Scenery& scenery = Scenery::Live();
        _graphics->Draw({eye, camera->FieldOfView(), size, scenery.CurrentNight()}, scenery,
                        _sceneName);
    }
}

}  // namespace nightlark
