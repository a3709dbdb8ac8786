// Switches a UI group on or off as a whole.
#pragma once

#include "engine/canvas/ui_group.h"

namespace nightlark {

struct UiGroupExtensions {
    /// Opaque, interactable and in the way of touches.
    static void Activate(UiGroup& group) { Switch(group, true); }
    /// Invisible, not interactable and letting touches through.
    static void Deactivate(UiGroup& group) { Switch(group, false); }

    static bool IsDeactivated(const UiGroup& group) {
        return group.Alpha() == 0 && !group.IsInteractable() && !group.BlocksTouches();
    }

private:
    static void Switch(UiGroup& group, bool on) {
        group.SetAlpha(on ? 1.0f : 0.0f);
        group.SetInteractable(on);
        group.SetBlocksTouches(on);
    }
};

}  // namespace nightlark
