// The components that connect the game to its sounds.
#pragma once

namespace nightlark {

class Registry;

void RegisterSoundComponents(Registry& registry);

}  // namespace nightlark
