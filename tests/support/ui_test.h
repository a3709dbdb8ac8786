// The fixture of tests that touch the interface.
#pragma once

#include "engine/canvas/inspection.h"
#include "support/scene_test.h"

namespace nightlark {

class UiTest : public SceneTest {
protected:
    /// A canvas with these children, a frame after it was made. One unit is one pixel.
    Object& BuildCanvas(const std::string& children) {
        Object& canvas = Build("components: {Canvas: {}}\nchildren:\n" + children);
        RunFrames();
        return canvas;
    }

    void Tap(Vec2 position) {
        Press(position);
        Release(position);
    }
    void Tap(const Object& object) { Tap(ScreenRectOf(object).Center()); }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace nightlark
