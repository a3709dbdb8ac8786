// Makes the player's components and records known to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterPlayer(Registry& registry);

}  // namespace nightlark
