// Checks that records, scenes and templates fit one another and the code, without playing.
#pragma once

#include <vector>

#include "check/faults.h"
#include "core/static_data/level_static_data.h"

namespace nightlark::playtest {

void CheckRecords(Faults& faults);

/// The hub, then the missions.
std::vector<const LevelStaticData*> AllLevels();

/// What a level's spawners and chests draw from when they ask for a rarity.
std::vector<ItemStaticData*> PoolOf(const LevelStaticData& level, Rarity rarity);

}  // namespace nightlark::playtest
