// Adds the player's components and records to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterPlayer(Registry& registry);

}  // namespace nightlark
