/*
 * Draws the world through a ScenePainter that is made for the first frame that needs it. A preview
 * takes precedence over the main camera and ignores covering; without a preview, a missing camera
 * or a covered world leaves the screen black.
 */
#include "engine/render/renderer.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/internal/scene_painter.h"

namespace nightlark {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::HandleInput() {
    // Debug lines added after this call stay listed until the next one.
    Scenery::Live().debugLines.clear();
}

void Renderer::Draw() {
    const Camera* camera = Camera::Main();
    if (!preview && (!camera || (isCovered && isCovered()))) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    if (!_painter) {
        _painter = std::make_unique<ScenePainter>();
    }
    const Vec2 size = CurrentDevice().Screen().size;
    if (preview) {
        const auto& [from, at, fieldOfView, cutaway] = preview->viewpoint;
        const Scenery scenery = Scenery::Of(*preview->scene);
        View view{{from, LookRotation(at - from)}, fieldOfView, size, scenery.CurrentNight()};
        // The cutaway can only raise the view's nearest distance, never bring it closer than its
        // default.
        view.nearest = std::max(view.nearest, cutaway);
        _painter->Draw(view, scenery, preview->sceneName);
    } else {
        const Pose eye{camera->Owner().Position(), camera->Owner().Rotation()};
        const Scenery& scenery = Scenery::Live();
        _painter->Draw({eye, camera->FieldOfView(), size, scenery.CurrentNight()}, scenery,
                       _sceneName);
    }
}

}  // namespace nightlark
