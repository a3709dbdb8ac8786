// The asset kinds of modelling.
#pragma once

namespace nightlark {

class Registry;

void RegisterModelling(Registry& registry);

}  // namespace nightlark
