// Proves that a hit which is not fatal is a fresh start: no guard comes for the hero where he is
// sent back.
#pragma once

#include "check/faults.h"
#include "core/static_data/level_static_data.h"

namespace nightlark::playtest {

/// From no place where a guard patrols, walks to an alarm or waits at one can he see the start,
/// and none of them is so near that a lost chase would carry him there. Nor can a guard walk to
/// where his suspicion would reach the start, wherever a chase ended.
void ProveSafeStart(const LevelStaticData& level, Faults& faults);

}  // namespace nightlark::playtest
