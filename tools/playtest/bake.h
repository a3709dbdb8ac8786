// `playtest bake`: the build's step that works out what would be too slow at load.
#pragma once

#include "options.h"

namespace nightlark::playtest {

void Bake(const Options& options);

}  // namespace nightlark::playtest
