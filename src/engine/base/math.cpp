/*
 * Blends, measures and builds directions and rotations, taking degrees and turning them into
 * radians inside. Directions pass through one normaliser that makes near-zero vectors exactly
 * zero, a result that LookRotation tests for.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nightlark {
namespace {

constexpr float ShortestDirection = 0.00001f;

template <class Vector>
Vector AtUnitLength(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

float ToFullTurn(double radians) {
    // Rounding errors around zero would otherwise read back as 359.99997.
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // For example, -90 becomes 270, while -0.00001 becomes 0.
    return degrees < -0.0001f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the
    // negated one is nearer.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

Vec2 Normalized(Vec2 vector) {
    return AtUnitLength(vector);
}

Vec3 Normalized(Vec3 vector) {
    return AtUnitLength(vector);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float DeltaAngle(float from, float to) {
    // Takes off the nearest whole number of turns: from 350 to 10, -340 becomes 20.
    return std::remainder(to - from, 360.0f);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) *
           AngleAxis(degrees.z, WorldForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& forward = axes[2];
    // This is the cosine of the pitch; near zero, the forward axis no longer tells the yaw.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToFullTurn(std::atan2(-forward.y, level));
    if (level < 1e-5) {
        // Looking straight up or down, yaw and roll are the same turn.
        return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
    }
    // Both arguments of each atan2 carry the cosine of the pitch as a factor, which cancels out.
    return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)),
            ToFullTurn(std::atan2(right.y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // With `up` parallel to `forward` the cross product vanishes. World right without its part
        // along z then serves, unless z runs close to it: looking straight up gives (1, 0, 0).
        x = std::abs(z.x) < 0.9f ? Normalized(WorldRight - z * z.x) : WorldForward;
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // The dot product is the cosine of half the angle, and its sign does not matter to the
    // rotation.
    const float remaining = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
    return remaining <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / remaining);
}

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum of two ints fits in 64 bits, so 2147483647 + 1 is clamped rather than overflowing.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace nightlark
