// Makes the components of theft known to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterGameplay(Registry& registry);

}  // namespace nightlark
