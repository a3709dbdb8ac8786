// A part of the engine that works once a frame, such as the physics or the renderer.
#pragma once

#include <string>

namespace nightlark {

/// Made with the application and reached through `PerApplication<T>()`. The hooks stand in the
/// order of a frame; within one, modules run in the order they were registered.
class Module {
public:
    virtual ~Module() = default;

    /// The old scene is gone and the new one's creation hooks are about to run.
    virtual void OnSceneOpening(const std::string& /*name*/) {}

    virtual void HandleInput() {}
    virtual void FixedStep() {}
    /// After the updates and routines, before the late updates.
    virtual void Animate() {}
    /// After the late updates. Also runs while the application is suspended.
    virtual void Arrange() {}
    /// Only in a frame that the device draws, with its GL context current and its screen bound. A
    /// module that was never asked to draw has no context, so it makes GL objects here and not
    /// before.
    virtual void Draw() {}
};

}  // namespace nightlark
