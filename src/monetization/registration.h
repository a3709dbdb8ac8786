// The components of the game's ads and analytics.
#pragma once

namespace nightlark {

class Registry;

void RegisterMonetization(Registry& registry);

}  // namespace nightlark
