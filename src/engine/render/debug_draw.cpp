/*
 * Collects lines in the scenery, and builds a sphere from three circles of such lines. Without the
 * debug tools the calls add nothing.
 */
#include "engine/render/debug_draw.h"

#include "engine/render/internal/scenery.h"
#include "engine/scene/application.h"

namespace nightlark {

bool IsDebugDrawing() {
    return Application::Current().Settings().hasDebugTools;
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color) {
    if (IsDebugDrawing()) {
        Scenery::Live().debugLines.push_back({from, to, color});
    }
}

void DrawDebugSphere(Vec3 center, float radius, Color color) {
    if (!IsDebugDrawing()) {
        return;
    }
    constexpr int Segments = 24;
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        const Quat step = AngleAxis(360.0f / Segments, axes[axis]);
        // Starts at right angles to the axis; 24 turns of 15 degrees then bring it round once.
        Vec3 spoke = axes[(axis + 1) % 3] * radius;
        for (int i = 0; i < Segments; ++i, spoke = step * spoke) {
            DrawDebugLine(center + spoke, center + step * spoke, color);
        }
    }
}

}  // namespace nightlark
