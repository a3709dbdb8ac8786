// Adds navigation to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterNavigation(Registry& registry);

}  // namespace nightlark
