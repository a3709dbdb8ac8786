// How images, outlines and texts look.
#pragma once

#include "engine/canvas/internal/brush.h"
#include "engine/canvas/internal/ui_tree.h"

namespace nightlark {

/// Whether nothing that is drawn before it can show.
bool CoversScreen(const UiNode& node);

void DrawNode(const UiNode& node, DrawList& list, MaskAtlas& atlas);

/// `origin` is the bottom left of the room for which the text was laid out. `veil` is laid over
/// the glyphs.
void DrawText(Brush& brush, const TextLayout& layout, Vec2 origin, Color color, bool hasShadow,
              Color veil = {0, 0, 0, 0});

}  // namespace nightlark
