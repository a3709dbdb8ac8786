/*
 * Finds what lies under a screen point, from a tree flattened anew on each call, and passes the
 * cancelling of presses to the canvas module.
 */
#include "engine/canvas/pointer.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/internal/canvas_module.h"
#include "engine/canvas/internal/ui_tree.h"
#include "engine/scene/application.h"

namespace nightlark {

void CancelHeldPresses(float quietTime) {
    PerApplication<CanvasModule>().pointers.CancelAll(quietTime);
}

Object* HitTest(Vec2 point) {
    const std::vector<UiNode> nodes = UiTree::Current().Flatten();
    // The search runs from the end because later nodes lie on top. The clip is in pixels but the
    // rect is in local space, hence `ToLocal`.
    const auto topmost = std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) {
        return node.image && node.blocksTouches && node.clip.Contains(point) &&
               node.placement.rect.Contains(node.placement.ToLocal(point)) &&
               node.image->Catches(point);
    });
    return topmost == nodes.rend() ? nullptr : topmost->object;
}

Object* ControlAt(Vec2 point) {
    Object* object = HitTest(point);
    while (object && !object->Find<IPointerHandler>()) {
        // The climb ends at the canvas, whose own handlers still count.
        object = object->Find<Canvas>() ? nullptr : object->Parent();
    }
    return object;
}

}  // namespace nightlark
