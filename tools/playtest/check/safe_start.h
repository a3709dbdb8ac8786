// Proves that a hit which is not fatal is a fresh start: no guard comes for the hero where he is
// sent back.
#pragma once

#include "check/faults.h"
#include "core/static_data/level_static_data.h"

namespace nightlark::playtest {

/// No guard can walk to a place within his suspicion's reach of the start from which he would see
/// it, so wherever a chase ends, the hero stands there unseen and out of reach after the hit.
void ProveSafeStart(const LevelStaticData& level, Faults& faults);

}  // namespace nightlark::playtest
