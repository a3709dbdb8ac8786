// The geometry of the interface tree: where each object's rectangle ends up on the screen.
#pragma once

#include <array>

#include "engine/canvas/ui_rect.h"

namespace nightlark {

struct Placement {
    Rect rect;  // units from the pivot
    // The pivot and one unit along each of the rectangle's axes, in screen pixels.
    Vec2 origin;
    Vec2 right;
    Vec2 up;

    /// Of a canvas.
    static Placement WholeScreen();
    static Placement Of(const Object& object);
    /// Of a child, given its rectangle component if it has one.
    Placement Child(const Object& child, const UiRect* childRect) const;

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// It is scaled to nothing, so no screen point lies in it.
    bool IsCollapsed() const;
    /// Zero when it is collapsed.
    Vec2 ToLocal(Vec2 screenPoint) const;
    Rect ScreenBounds(Rect local) const;
    Rect ScreenBounds() const { return ScreenBounds(rect); }
};

/// What is left of `whole` below, above, left and right of `hole`.
std::array<Rect, 4> Around(Rect hole, Rect whole);

inline bool HasArea(Rect rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

}  // namespace nightlark
