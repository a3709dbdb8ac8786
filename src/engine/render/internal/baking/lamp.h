// A light as the baker sees it, in world space.
#pragma once

#include "engine/base/math.h"

namespace nightlark {

struct Lamp {
    Vec3 position;
    Vec3 direction;
    Vec3 light;  // linear
    float range = 0;
    float radius = 0;
    float cone = 0;
};

}  // namespace nightlark
