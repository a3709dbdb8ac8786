// The arithmetic of walls and floors with holes in them.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

/// Within a millimetre.
bool Coincide(float a, float b);
/// Touching is not overlapping.
bool Overlap(const Rect& a, const Rect& b);
/// What is left of a rectangle around the holes, as rectangles.
std::vector<Rect> Cut(const Rect& whole, std::span<const Rect> holes);

}  // namespace nightlark
