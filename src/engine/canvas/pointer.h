// How fingers reach the interface.
#pragma once

#include "engine/base/math.h"

namespace nightlark {

class Object;

struct PointerEvent {
    Vec2 position;        // pixels from the bottom left
    Vec2 delta;           // of a drag: the pixels moved since the last one
    bool isOver = false;  // the finger is on the control that took the press
};

/// A component with this interface makes its object a control. A press goes to the nearest control
/// at or above the image that the finger landed on, and every handler there hears it. A control
/// holds one finger at a time, and each press ends in exactly one of `OnPointerUp` and
/// `OnPointerCancel`.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// At most once a frame.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Wherever the finger is lifted.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The press is over and must not count as a click.
    virtual void OnPointerCancel() {}

    /// The finger that pressed the control came onto it (also just before the press) or left it
    /// (also just after the release).
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

/// Cancels every press that is held. The fingers are ignored until they are lifted, and so are
/// those that come down within `quietTime` seconds of real time.
void CancelHeldPresses(float quietTime = 0);

/// The object whose image would catch a finger at this screen point, or null.
Object* HitTest(Vec2 point);
/// The control that a press at this screen point would go to, or null.
Object* ControlAt(Vec2 point);

}  // namespace nightlark
