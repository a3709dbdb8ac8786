// Adds the components of theft to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterGameplay(Registry& registry);

}  // namespace nightlark
