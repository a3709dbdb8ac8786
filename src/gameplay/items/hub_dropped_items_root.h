// Marks the object under which the hub gathers the items that leave the player's hands.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// Only in the scene of this name are loose items gathered and saved.
constexpr const char* HubSceneKey = "Hub";

class HubDroppedItemsRoot final : public Component {};

}  // namespace nightlark
