// Seeded random numbers, and ids that never repeat.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace nightlark {

/// The same seed gives the same numbers on every machine. The game draws from `GameRandom()`.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 to 1, both ends possible.
    float Value();
    /// From `min` to `max`, both ends possible.
    float Range(float min, float max);
    /// From 0 to `count` - 1. `count` is above 0.
    int Index(int count);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// 36 characters in groups of 8-4-4-4-12. Drawn from the system, so no seed makes it repeat.
std::string NewGuid();

}  // namespace nightlark
