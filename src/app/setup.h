// What makes an application Nightlark. The game, `playtest` and the tests all start from this.
#pragma once

#include "engine/scene/registry.h"

namespace nightlark {

constexpr const char* FirstScene = "_Bootstrap";

/// Every module, component and asset kind of the engine and the game.
Registry GameRegistry();

/// The game's identity, with the content and the baked files of this build.
ApplicationSettings DefaultSettings();

}  // namespace nightlark
