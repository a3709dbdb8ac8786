// Where an interface object lies within its parent. Interface units, X right and Y up.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// A place in a rectangle. The edges, `Row`, `Column` and `Fill` stretch along it.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    TopEdge, BottomEdge, LeftEdge, RightEdge, Row, Column, Fill,
};
// clang-format on

/// The part of a rectangle that an anchor names, in fractions of its size.
Rect AnchorSpan(Anchor anchor);

/// The middle of that part.
inline Vec2 AnchorPoint(Anchor anchor) {
    return AnchorSpan(anchor).Center();
}

/// An object without one fills its parent, as a new one does. The object's local scale and its roll
/// turn the rectangle about its pivot; the object's position is not used.
class UiRect final : public Component {
public:
    /// The object's rectangle, which is added if there is none.
    static UiRect& Of(Object& object);

    /// Fractions of the parent's size. Where the two differ, the rectangle stretches with it.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Fractions of its own size.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// Along axis 0 (X) or 1 (Y).
    float Length(int axis) const;
    void SetLength(int axis, float length);
    /// Makes it as long as its parent along an axis, less a margin at each end.
    void Stretch(int axis, float margin);

    /// The pivot, in pixels from the bottom left of the screen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);
    /// The upright bounds, in pixels.
    Rect ScreenRect() const;
    /// A point of the screen, in units from the pivot.
    Vec2 ScreenToLocal(Vec2 point) const;

    /// Where it lies, before its scale and roll, in a parent that covers `parent`.
    Rect PlaceIn(Rect parent) const;

    void Describe(Fields& fields) override;

private:
    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _extraSize;                // beyond the span of the anchors
    bool _keepsToSafeArea = false;  // for the child of something that covers the screen
};

/// The upright bounds of any interface object, in pixels.
Rect ScreenRectOf(const Object& object);

}  // namespace nightlark
