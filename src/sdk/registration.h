// Binds the three outside services. As shipped, each is a local stand-in.
#pragma once

namespace nightlark {

class Registry;

void RegisterSdk(Registry& registry);

}  // namespace nightlark
