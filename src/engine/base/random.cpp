/*
 * Steps a 64-bit state and scrambles it. The other Random methods draw through Bits(), so one
 * extra draw shifts whatever the same object yields later.
 */
#include "engine/base/random.h"

#include <fmt/core.h>

#include <random>

namespace nightlark {

std::uint64_t Random::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // Mask and divisor are both 16777215, so the largest draw gives exactly 1.
    constexpr std::uint32_t Largest = (1U << 24) - 1;  // a float holds 24 bits exactly
    return static_cast<float>(Bits() & Largest) / Largest;
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Random::Index(int count) {
    return static_cast<int>(Bits() % static_cast<std::uint64_t>(count));
}

Vec3 Random::InsideUnitSphere() {
    // About half of the cube lies in the ball, so the number of draws varies, in threes.
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

std::string NewGuid() {
    std::random_device system;
    const auto draw = [&](unsigned mask) { return system() & mask; };
    // The fixed 4 is the UUID version. Setting 0x8000 on 14 random bits makes the next group start
    // with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", draw(~0U), draw(0xFFFF),
                       draw(0xFFF), draw(0x3FFF) | 0x8000, draw(0xFFFF), draw(~0U));
}

}  // namespace nightlark
