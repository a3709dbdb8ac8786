/*
 * Derives interface units from the screen's pixels, enters a created canvas in the UiTree, and
 * queues labels in the CanvasModule, which clears them when it next handles input.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/internal/canvas_module.h"
#include "engine/canvas/internal/ui_tree.h"
#include "engine/scene/application.h"

namespace nightlark {

float Canvas::ScaleFactor() {
    const Vec2 screen = CurrentDevice().Screen().size;
    // The smaller ratio wins: 1920 by 1080 gives min(2, 1.5) = 1.5, and so a Size() of 1280 by
    // 720.
    return std::min(screen.x / LeastWidth, screen.y / LeastHeight);
}

Vec2 Canvas::Size() {
    return CurrentDevice().Screen().size / ScaleFactor();
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("order", _order);
}

void Canvas::OnCreate() {
    UiTree::Current().Add(*this);
}

void DrawLabel(Rect area, std::string text) {
    PerApplication<CanvasModule>().labels.push_back({area, std::move(text)});
}

}  // namespace nightlark
