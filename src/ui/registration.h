// Adds the game's interface to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterUi(Registry& registry);

}  // namespace nightlark
