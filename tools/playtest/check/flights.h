// Proves that the player gets off every flight of stairs where the view shows the way open.
#pragma once

#include "check/faults.h"
#include "engine/scene/object.h"

namespace nightlark::playtest {

/// At each end of each flight a metre of floor is clear, and from the end step the hero walks off
/// in each direction in which his eyes see nothing near. It moves the hero.
void ProveFlights(Object& hero, Faults& faults);

}  // namespace nightlark::playtest
