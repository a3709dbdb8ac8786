// `playtest bake`: the build's step that works out what would be too slow at load.
#pragma once

#include <string>

#include "options.h"
#include "workbench.h"

namespace nightlark::playtest {

void Bake(const Options& options);

/// Bakes a staged scene's light and takes the picture for its card, unless both are up to date.
void BakeLooks(Workbench& workbench, Object& scene, const std::string& name);

}  // namespace nightlark::playtest
