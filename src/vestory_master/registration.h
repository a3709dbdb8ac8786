// Adds the maker's package to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterVestoryMaster(Registry& registry);

}  // namespace nightlark
