// `playtest monkey`: plays at random for a while, with an auditor watching.
#pragma once

#include "options.h"

namespace nightlark::playtest {

/// Prints how far it got. False when the game broke a rule.
bool RunMonkey(const Options& options, double minutes);

}  // namespace nightlark::playtest
