// Wire drawings for developers. They last one frame, and show only with the debug tools.
#pragma once

#include "engine/base/math.h"

namespace nightlark {

/// Whether the calls below draw anything, for callers that would rather skip the work.
bool IsDebugDrawing();
void DrawDebugLine(Vec3 from, Vec3 to, Color color);
void DrawDebugSphere(Vec3 center, float radius, Color color);

}  // namespace nightlark
