// Adds the drawing of the world to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace nightlark
