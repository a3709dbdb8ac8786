// Follows each finger from the control that it pressed to the end of the press.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/canvas/pointer.h"
#include "engine/device/device.h"

namespace nightlark {

class ScrollArea;

class PointerRouter {
public:
    void Route(const std::vector<PointerChange>& changes);
    /// New presses reach nothing for so many seconds of real time.
    void CancelAll(float quietTime);

private:
    struct Press {
        int finger = 0;
        Ref<Object> control;
        Ref<ScrollArea> scrollArea;  // around the control; it may take the press over
        Vec2 start;
        Vec2 position;
        Vec2 reportedPosition;
        bool isOver = true;
    };
    // Shared, because a handler may end the very press that is being delivered.
    using SharedPress = std::shared_ptr<Press>;

    SharedPress PressOf(int finger) const;
    bool IsHeld(const Object& control) const;
    void Begin(const PointerChange& change);
    void ReportMotion(const SharedPress& press);
    void HandToScrollAreaIfDue(Press& press);
    void Release(const SharedPress& press);
    void Cancel(const SharedPress& press);

    std::vector<SharedPress> _presses;
    double _quietUntil = 0;  // real time
};

}  // namespace nightlark
