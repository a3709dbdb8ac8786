// What the hero can do from the places that he gets to.
#pragma once

#include "check/territory.h"

namespace nightlark::playtest {

/// From some place on foot, he can aim at the middle of the target, and his ray meets it.
bool CanUse(const Object& hero, const Territory& territory, const Object& target);

/// How far he gets, across the ground, walking `length` metres along `way` from his feet. It
/// moves him.
float WalkStraight(Object& hero, Vec3 feet, Vec3 way, float length);

/// He can walk up to within a step of the point.
bool CanWalkTo(const Territory& territory, Vec3 point);

/// A place from which something thrown at the top of a jump flies out of the territory.
std::optional<Vec3> FindThrowOut(const Object& hero, const Territory& territory);

}  // namespace nightlark::playtest
