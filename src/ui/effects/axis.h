// One of the three axes, as the looping effects name it.
#pragma once

#include "engine/base/math.h"

namespace nightlark {

enum class Axis { X, Y, Z };

inline Vec3 UnitVector(Axis axis) {
    return axis == Axis::Y ? WorldUp : axis == Axis::Z ? WorldForward : WorldRight;
}

}  // namespace nightlark
