// Puts every item on every spawner that may hold it, shoots it from every chest that may, and
// looks where it ends up.
#pragma once

#include "check/faults.h"
#include "check/territory.h"
#include "core/static_data/level_static_data.h"

namespace nightlark::playtest {

void TryLoot(const LevelStaticData& level, const Object& hero, const Territory& territory,
             Faults& faults);

}  // namespace nightlark::playtest
