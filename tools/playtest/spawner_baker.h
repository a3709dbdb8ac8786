// Turns a scene's spawn markers and waypoints into its level's spawner lists.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nightlark::playtest {

void BakeSpawners(const Object& scene, const std::string& name);

}  // namespace nightlark::playtest
