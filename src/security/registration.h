// Makes the guards and the traps known to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterSecurity(Registry& registry);

}  // namespace nightlark
