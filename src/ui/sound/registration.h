// Adds the game's sound components to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterSoundComponents(Registry& registry);

}  // namespace nightlark
