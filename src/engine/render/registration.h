// The components and the module that draw the world.
#pragma once

namespace nightlark {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace nightlark
