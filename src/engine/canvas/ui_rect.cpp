/*
 * Works out where a rectangle lies from its anchors, pivot, position and extra size. The stored
 * size is only what goes beyond the anchors' span, so reading or setting a length on a stretched
 * axis goes through the parent's placement, while coinciding anchors need no parent. Screen
 * positions are converted through the same placements.
 */
#include "engine/canvas/ui_rect.h"

#include <array>

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/placement.h"
#include "engine/device/device.h"

namespace nightlark {
namespace {

Placement ParentPlacement(const Object& object) {
    return object.Parent() ? Placement::Of(*object.Parent()) : Placement::WholeScreen();
}

}  // namespace

// The table follows the order of the Anchor enumerators, and each entry is a corner and a size. A
// size of 0 on an axis means that the anchor does not stretch along it.
Rect AnchorSpan(Anchor anchor) {
    // clang-format off
    static const std::array<Rect, 16> Spans{{
        {{0, 1}, {}},    {{0.5f, 1}, {}},    {{1, 1}, {}},
        {{0, 0.5f}, {}}, {{0.5f, 0.5f}, {}}, {{1, 0.5f}, {}},
        {{0, 0}, {}},    {{0.5f, 0}, {}},    {{1, 0}, {}},
        {{0, 1}, {1, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {0, 1}},
        {{0, 0.5f}, {1, 0}}, {{0.5f, 0}, {0, 1}}, {{0, 0}, {1, 1}},
    }};
    // clang-format on
    return Spans[static_cast<std::size_t>(anchor)];
}

UiRect& UiRect::Of(Object& object) {
    auto* rect = object.Find<UiRect>();
    return rect ? *rect : object.Add<UiRect>();
}

void UiRect::Describe(Fields& fields) {
    std::optional<Anchor> anchor;
    std::optional<Vec2> size;
    Vec2 at;
    Vec4 margin;  // left, top, right, bottom
    Anchor pivot = Anchor::Center;
    fields.Optional("anchor", anchor);
    fields.Optional("size", size);
    fields.Optional("at", at);
    fields.Optional("margin", margin);
    fields.Optional("pivot", pivot);
    fields.Optional("keepsToSafeArea", _keepsToSafeArea);

    // With no anchor named, a given size centres the rectangle, and no size makes it fill the
    // parent.
    const Rect span = AnchorSpan(anchor.value_or(size ? Anchor::Center : Anchor::Fill));
    SetAnchors(span.min, span.Max());
    _pivot = AnchorPoint(pivot);
    const Vec2 low{margin.x, margin.w};
    const Vec2 high{margin.z, margin.y};
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = span.size[axis] > 0;
        // Margins count only on an axis that stretches, and the size only on one that does not.
        // Margins of 10 left and 20 right give an extra size of -30.
        _extraSize[axis] = stretches ? -low[axis] - high[axis] : size.value_or(Vec2())[axis];
        // Without stretching, the rectangle is pulled back inside its anchor: at the right edge, a
        // width of 100 starts at -100, and a central pivot lands at -50.
        const float start = stretches ? low[axis] : -span.min[axis] * _extraSize[axis];
        _anchoredPosition[axis] = at[axis] + start + _pivot[axis] * _extraSize[axis];
    }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Rect UiRect::PlaceIn(Rect parent) const {
    if (_keepsToSafeArea) {
        const Rect safe = CurrentDevice().Screen().safeArea;
        // The safe area is in pixels and the parent in interface units, hence the division by the
        // scale factor.
        parent = {parent.min + safe.min / Canvas::ScaleFactor(), safe.size / Canvas::ScaleFactor()};
    }
    return {parent.min + parent.size * _anchorMin + _anchoredPosition - _extraSize * _pivot,
            parent.size * (_anchorMax - _anchorMin) + _extraSize};
}

float UiRect::Length(int axis) const {
    if (_anchorMin[axis] == _anchorMax[axis]) {
        return _extraSize[axis];
    }
    return PlaceIn(ParentPlacement(Owner()).rect).size[axis];
}

void UiRect::SetLength(int axis, float length) {
    // The bracket is the span of the anchors, 0 where they coincide. In a parent of 400 that is
    // filled, a length of 300 stores -100.
    _extraSize[axis] = length - (Length(axis) - _extraSize[axis]);
}

Vec2 UiRect::Size() const {
    return {Length(0), Length(1)};
}

void UiRect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void UiRect::Stretch(int axis, float margin) {
    _anchorMin[axis] = 0;
    _anchorMax[axis] = 1;
    _extraSize[axis] = -2 * margin;
    // Puts the lower end at the margin for any pivot: a margin of 10 gives position 10 with pivot
    // 0, and 0 with pivot 0.5.
    _anchoredPosition[axis] = margin + _pivot[axis] * _extraSize[axis];
}

Vec2 UiRect::ScreenPosition() const {
    return Placement::Of(Owner()).origin;
}

void UiRect::SetScreenPosition(Vec2 position) {
    const Placement parent = ParentPlacement(Owner());
    // Only the difference between two points in the parent's space is added, so the anchors need
    // not be known here.
    _anchoredPosition += parent.ToLocal(position) - parent.ToLocal(ScreenPosition());
}

Rect UiRect::ScreenRect() const {
    return ScreenRectOf(Owner());
}

Vec2 UiRect::ScreenToLocal(Vec2 point) const {
    return Placement::Of(Owner()).ToLocal(point);
}

Rect ScreenRectOf(const Object& object) {
    return Placement::Of(object).ScreenBounds();
}

}  // namespace nightlark
