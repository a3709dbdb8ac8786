// Proves with the game's own physics that a level can be played: all of it is within reach, its
// loot can be taken, and nothing leaves it.
#pragma once

#include "check/faults.h"
#include "core/static_data/level_static_data.h"

namespace nightlark::playtest {

/// The level has just been entered. It is not fit to play afterwards.
void ProveOpenLevel(const LevelStaticData& level, Faults& faults);

}  // namespace nightlark::playtest
