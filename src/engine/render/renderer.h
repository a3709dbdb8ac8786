// The module that draws the world through the main camera.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/environment.h"
#include "engine/scene/module.h"

namespace nightlark {

class ScenePainter;

class Renderer final : public Module {
public:
    /// A staged scene to show in place of the world, for tools.
    struct Preview {
        Ref<Object> scene;
        std::string sceneName;
        Viewpoint viewpoint;
    };

    std::optional<Preview> preview;
    /// Whether something will be drawn over all of the world, which then need not be.
    std::function<bool()> isCovered;

    Renderer();
    ~Renderer() override;

    void OnSceneOpening(const std::string& name) override { _sceneName = name; }
    void HandleInput() override;
    void Draw() override;

private:
    std::string _sceneName;
    std::unique_ptr<ScenePainter> _painter;
};

}  // namespace nightlark
