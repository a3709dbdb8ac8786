/*
 * Carries rectangles down the tree, each in units from its own pivot, together with the pixel
 * vectors of its axes. `Of` climbs to the nearest canvas or the root and applies `Child` on the
 * way back down.
 */
#include "engine/canvas/internal/placement.h"

#include "engine/canvas/canvas.h"

namespace nightlark {

Placement Placement::WholeScreen() {
    const float scale = Canvas::ScaleFactor();
    return {.rect = {{}, Canvas::Size()}, .right = {scale, 0}, .up = {0, scale}};
}

Placement Placement::Of(const Object& object) {
    if (!object.Parent() || object.Find<Canvas>()) {
        return WholeScreen();
    }
    return Of(*object.Parent()).Child(object, object.Find<UiRect>());
}

Placement Placement::Child(const Object& child, const UiRect* childRect) const {
    const Rect place = childRect ? childRect->PlaceIn(rect) : rect;
    const Vec2 pivot = place.min + place.size * (childRect ? childRect->Pivot() : Vec2(0.5f));
    const Vec3 childRight = child.LocalRotation() * WorldRight * child.LocalScale().x;
    const Vec3 childUp = child.LocalRotation() * WorldUp * child.LocalScale().y;
    // For a place of 200 by 100 from (100, 50) with a central pivot, `pivot` is (200, 100) and the
    // new minimum (-100, -50).
    return {.rect = {place.min - pivot, place.size},
            .origin = ToScreen(pivot),
            .right = right * childRight.x + up * childRight.y,
            .up = right * childUp.x + up * childUp.y};
}

bool Placement::IsCollapsed() const {
    return std::abs(Cross(right, up)) < 1e-12f;
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    const Vec2 offset = screenPoint - origin;
    // Cramer's rule: with axes (2, 0) and (0, 2), the offset (10, 6) gives (20, 12) / 4 = (5, 3).
    return IsCollapsed() ? Vec2()
                         : Vec2(Cross(offset, up), Cross(right, offset)) / Cross(right, up);
}

Rect Placement::ScreenBounds(Rect local) const {
    const Vec2 size = glm::abs(right * local.size.x) + glm::abs(up * local.size.y);
    return {ToScreen(local.Center()) - size * 0.5f, size};
}

std::array<Rect, 4> Around(Rect hole, Rect whole) {
    // Below and above take the full width, left and right only the hole's height, so no two
    // overlap. The hole must lie within `whole`.
    return {RectBetween(whole.min, {whole.Max().x, hole.min.y}),
            RectBetween({whole.min.x, hole.Max().y}, whole.Max()),
            RectBetween({whole.min.x, hole.min.y}, {hole.min.x, hole.Max().y}),
            RectBetween({hole.Max().x, hole.min.y}, {whole.Max().x, hole.Max().y})};
}

}  // namespace nightlark
