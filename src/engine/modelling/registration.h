// Adds models, surfaces and floor plans to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterModelling(Registry& registry);

}  // namespace nightlark
