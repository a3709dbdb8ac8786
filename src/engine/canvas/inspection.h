// What is on the screen, for tools and tests. `ControlAt` and `ScreenRectOf` go with these.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_rect.h"

namespace nightlark {

// Visible means active, in no fully transparent group, and not clipped away or off the screen. It
// may still lie under something else. Both lists are in drawing order.

std::vector<Object*> VisibleControls();
/// Without their tags. Empty texts are left out.
std::vector<std::string> VisibleTexts();

}  // namespace nightlark
