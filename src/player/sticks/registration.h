// Adds the on-screen sticks to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterSticks(Registry& registry);

}  // namespace nightlark
