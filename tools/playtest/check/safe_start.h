// Proves that a hit which is not fatal is a fresh start: no guard comes for the hero where he is
// sent back.
#pragma once

#include "check/faults.h"
#include "check/territory.h"
#include "core/static_data/level_static_data.h"

namespace nightlark::playtest {

/// No guard can walk to a place on the start's floor from which he would see it, so a chase that
/// the hit interrupts runs out while the hero stands there, unseen and out of reach. The territory
/// is the hero's, which holds all that a guard can walk to.
void ProveSafeStart(const LevelStaticData& level, const Territory& territory, Faults& faults);

}  // namespace nightlark::playtest
