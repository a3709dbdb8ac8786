// `playtest bench`: measures frames, loading, saving and memory on a fixed walk through the manor.
#pragma once

#include "options.h"

namespace nightlark::playtest {

/// Prints one `name value` line for each figure. The process must have done nothing else before.
void Bench(const Options& options);

}  // namespace nightlark::playtest
