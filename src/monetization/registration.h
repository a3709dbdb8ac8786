// Adds the game's ads and analytics to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterMonetization(Registry& registry);

}  // namespace nightlark
