// Adds physics to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace nightlark
