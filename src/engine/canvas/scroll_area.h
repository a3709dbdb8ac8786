// A window onto a larger content, moved by dragging. It clips what lies outside it.
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_rect.h"

namespace nightlark {

/// The content is a child that starts at the area's top left. A finger that drags a control inside
/// the area is taken from that control. It moves on unscaled time.
class ScrollArea final : public Component, public IPointerHandler {
public:
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool coasts) { _inertia = coasts; }

    /// From 0 at the left end to 1 at the right end.
    void SetHorizontalPosition(float position);
    void StopMovement() { _velocity = {}; }

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _isHeld = false; }
    void OnPointerCancel() override { _isHeld = false; }

private:
    void OnBuilt() override;
    void LateUpdate() override;

    /// How far the content can move on each axis.
    Vec2 Range() const;
    void Coast(int axis, float range, float step);
    void PlaceContent();

    Ref<UiRect> _content;
    Ref<UiRect> _thumb;  // shows which part of a vertical content is in view
    bool _horizontal = false;
    bool _vertical = false;
    bool _inertia = true;
    Vec2 _home;      // the content's anchored position at the start
    Vec2 _offset;    // units that the view has moved right and down
    Vec2 _dragged;   // the part of that which this frame's drag made
    Vec2 _velocity;  // units a second
    bool _isHeld = false;
};

}  // namespace nightlark
