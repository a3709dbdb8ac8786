// `playtest check`: finds every fault in the content.
#pragma once

#include "options.h"

namespace nightlark::playtest {

/// Prints the faults. True when there is none.
bool Check(const Options& options);

}  // namespace nightlark::playtest
