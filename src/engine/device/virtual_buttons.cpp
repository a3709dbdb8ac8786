/*
 * Keeps a held flag for each registered name, and looks names up without adding them, so an
 * unknown one reads as released and cannot be pressed.
 */
#include "engine/device/virtual_buttons.h"

#include "engine/scene/application.h"

namespace nightlark {

VirtualButtons& VirtualButtons::Current() {
    return PerApplication<VirtualButtons>();
}

void VirtualButtons::SetHeld(std::string_view name, bool isHeld) {
    if (const auto button = _isHeld.find(name); button != _isHeld.end()) {
        button->second = isHeld;
    }
}

bool VirtualButtons::IsHeld(std::string_view name) const {
    const auto button = _isHeld.find(name);
    return button != _isHeld.end() && button->second;
}

}  // namespace nightlark
