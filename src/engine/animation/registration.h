// Adds animation to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace nightlark
