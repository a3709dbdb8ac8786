// The few rules of light that the baker and the painters must agree on.
#pragma once

#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <array>

#include "engine/base/math.h"

namespace nightlark {

/// The light on a face that looks along +X, -X, +Y, -Y, +Z and -Z, as a factor for sRGB colours.
using LightCube = std::array<Vec3, 6>;

inline Vec3 CubeAxis(int side) {
    return glm::mat3(side % 2 == 0 ? 1.0f : -1.0f)[side / 2];
}

inline Vec3 LightFrom(const LightCube& cube, Vec3 normal) {
    const Vec3 share = normal * normal;
    return cube[normal.x < 0] * share.x + cube[2 + (normal.y < 0)] * share.y +
           cube[4 + (normal.z < 0)] * share.z;
}

/// For portraits, and where nothing is baked.
inline const LightCube StudioLight{Vec3(0.62f, 0.66f, 0.8f),  Vec3(0.98f, 0.94f, 0.88f),
                                   Vec3(1.15f, 1.12f, 1.05f), Vec3(0.45f, 0.46f, 0.56f),
                                   Vec3(0.7f, 0.72f, 0.8f),   Vec3(0.92f, 0.9f, 0.88f)};

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Light adds up in linear terms. A gamma of 2 is near enough to sRGB.
inline Vec3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}

inline glm::u8vec4 ToBytes(Vec4 value) {
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// What a stored byte of 255 stands for.
constexpr float BrightestLight = 1.5f;

/// Turns linear light into stored bytes. Bright light rolls off, and keeps its hue as it does.
inline glm::u8vec4 PackLight(Vec3 light) {
    const float peak = std::max({light.r, light.g, light.b});
    const Vec3 factor = glm::sqrt(light / (1 + peak / (BrightestLight * BrightestLight)));
    return ToBytes({factor / BrightestLight, 1});
}

}  // namespace nightlark
