// Adds the touch interface to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterCanvas(Registry& registry);

}  // namespace nightlark
