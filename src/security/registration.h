// Adds the guards and the traps to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterSecurity(Registry& registry);

}  // namespace nightlark
