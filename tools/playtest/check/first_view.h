// Proves that a level opens on its house, with the way to it open.
#pragma once

#include "check/faults.h"
#include "engine/scene/object.h"

namespace nightlark::playtest {

/// In a level with a house: from where the hero starts, the middle of his view meets the house, and
/// he walks a couple of metres straight ahead. It moves the hero and puts him back.
void ProveFirstView(Object& hero, Faults& faults);

}  // namespace nightlark::playtest
