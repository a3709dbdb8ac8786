/*
 * Keeps a `Press` for each finger that went down on a free control and turns pointer changes into
 * handler calls. `Route` first drops the presses whose control is gone or blocked, then applies
 * the changes, and last reports the motion that is left. Handlers may destroy controls or cancel
 * presses while they run, so presses are shared, loops go over copies of the list, and a press
 * leaves the list before its control hears of the end.
 */
#include "engine/canvas/internal/pointer_router.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/ui_group.h"
#include "engine/scene/time.h"

namespace nightlark {
namespace {

constexpr float ScrollThreshold = 12;  // units that a finger may wander and still click

/// Calls the handlers on a control, any of which may destroy it.
template <class Call>
void Tell(const Ref<Object>& control, Call call) {
    if (!control) {
        return;
    }
    for (IPointerHandler* handler : control->FindAll<IPointerHandler>()) {
        // `control` refers to the press's own reference, so a handler that cancels the press also
        // ends these calls.
        if (control && dynamic_cast<Component*>(handler)->IsReady()) {
            call(*handler);
        }
    }
}

/// Unlike `Tell`, this also reaches the handlers that were switched off while they were pressed.
void TellCancelled(const Ref<Object>& control) {
    if (!control) {
        return;
    }
    for (IPointerHandler* handler : control->FindAll<IPointerHandler>()) {
        if (control) {
            handler->OnPointerCancel();
        }
    }
}

bool IsInteractable(const Object& object) {
    const auto* group = object.Find<UiGroup>();
    if (!object.IsActive() || (group && group->IsEnabled() && !group->IsInteractable())) {
        return false;
    }
    // The climb ends at the nearest canvas, so one inactive object or blocked group on the way is
    // enough to refuse.
    return !object.Parent() || object.Find<Canvas>() || IsInteractable(*object.Parent());
}

}  // namespace

void PointerRouter::Route(const std::vector<PointerChange>& changes) {
    for (const SharedPress& press : std::vector(_presses)) {
        if (!press->control || !IsInteractable(*press->control)) {
            Cancel(press);
        }
    }
    for (const PointerChange& change : changes) {
        const SharedPress press = PressOf(change.id);
        if (press && (change.phase == PointerPhase::Down || change.phase == PointerPhase::Cancel)) {
            // A second Down for a finger that is still pressed ends the old press before `Begin`
            // makes a new one.
            Cancel(press);
        } else if (press) {
            // Moves are only noted here and reported by the last loop: three moves of 4 pixels to
            // the right become one drag of 12.
            press->position = change.position;
        }
        if (change.phase == PointerPhase::Down) {
            Begin(change);
        } else if (press && change.phase == PointerPhase::Up) {
            // The control must hear of the last motion, and of entering or leaving, before the
            // finger lifts.
            ReportMotion(press);
            Release(press);
        }
    }
    for (const SharedPress& press : std::vector(_presses)) {
        ReportMotion(press);
    }
}

void PointerRouter::CancelAll(float quietTime) {
    _quietUntil = std::max(_quietUntil, Time::Real() + quietTime);
    while (!_presses.empty()) {
        // A copy, because `Cancel` erases the very element that a plain reference would point to.
        Cancel(SharedPress(_presses.front()));
    }
}

PointerRouter::SharedPress PointerRouter::PressOf(int finger) const {
    const auto found = std::ranges::find(_presses, finger, &Press::finger);
    return found == _presses.end() ? nullptr : *found;
}

bool PointerRouter::IsHeld(const Object& control) const {
    return std::ranges::any_of(_presses, [&](const auto& one) { return one->control == &control; });
}

void PointerRouter::Begin(const PointerChange& change) {
    if (Time::Real() < _quietUntil) {
        // No press is made, so this finger's later moves and its Up are ignored too.
        return;
    }
    Object* control = ControlAt(change.position);
    if (!control || !IsInteractable(*control) || IsHeld(*control)) {
        return;
    }
    const auto press = std::make_shared<Press>(Press{.finger = change.id,
                                                     .control = control,
                                                     .start = change.position,
                                                     .position = change.position,
                                                     .reportedPosition = change.position});
    if (auto* area = control->FindInParents<ScrollArea>(); area && &area->Owner() != control) {
        press->scrollArea = area;
        area->StopMovement();
    }
    // Stored before the handlers run, so that a `CancelAll` from one of them finds it.
    _presses.push_back(press);
    const PointerEvent event{.position = change.position, .isOver = true};
    Tell(press->control, [](auto& handler) { handler.OnPointerEnter(); });
    Tell(press->control, [&](auto& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::ReportMotion(const SharedPress& press) {
    if (press->position == press->reportedPosition) {
        return;
    }
    // Goes first, since it may change the control that the hover test and the drag are about.
    HandToScrollAreaIfDue(*press);
    const bool isOver = press->control == ControlAt(press->position);
    if (std::exchange(press->isOver, isOver) != isOver) {
        Tell(press->control,
             [&](auto& handler) { isOver ? handler.OnPointerEnter() : handler.OnPointerExit(); });
    }
    const PointerEvent event{press->position, press->position - press->reportedPosition, isOver};
    press->reportedPosition = press->position;
    Tell(press->control, [&](auto& handler) { handler.OnDrag(event); });
}

void PointerRouter::HandToScrollAreaIfDue(Press& press) {
    const Ref<ScrollArea> area = press.scrollArea;
    // The threshold is in units: at a scale of 2 the finger must get 24 pixels away from its
    // start.
    if (!press.control || !area || !area->IsReady() || !(area->Horizontal() || area->Vertical()) ||
        glm::distance(press.start, press.position) < ScrollThreshold * Canvas::ScaleFactor()) {
        return;
    }
    // Clearing this makes the handover happen once. `area` is tested again below because a
    // cancelled handler may have destroyed it. If another finger holds the area, the press goes on
    // without a control and reaches no handler.
    press.scrollArea = nullptr;
    TellCancelled(std::exchange(press.control, nullptr));
    if (area && !IsHeld(area->Owner())) {
        press.control = &area->Owner();
        // Starts from the last reported position, so the drag that follows loses no distance.
        area->OnPointerDown({.position = press.reportedPosition, .isOver = true});
    }
}

void PointerRouter::Release(const SharedPress& press) {
    std::erase(_presses, press);
    const PointerEvent event{.position = press->position, .isOver = press->isOver};
    Tell(press->control, [&](auto& handler) { handler.OnPointerUp(event); });
    // A finger that had already left got its exit from `ReportMotion`.
    if (press->isOver) {
        Tell(press->control, [](auto& handler) { handler.OnPointerExit(); });
    }
}

void PointerRouter::Cancel(const SharedPress& press) {
    std::erase(_presses, press);
    // The control is cleared before its handlers run, so cancelling the same press again tells
    // nobody.
    TellCancelled(std::exchange(press->control, nullptr));
}

}  // namespace nightlark
