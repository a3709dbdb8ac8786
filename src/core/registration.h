// Adds the core's components and records to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterCore(Registry& registry);

}  // namespace nightlark
