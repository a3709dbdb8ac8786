// Vectors, rotations and colours. Metres and degrees; X right, Y up, Z forward.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nightlark {

// The build defines GLM_FORCE_CTOR_INIT: vectors start at zero, rotations and matrices at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle. It holds its left and bottom edges but not its right and top ones.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min, max - min};
}

inline Rect Grown(Rect rect, float margin) {
    return {rect.min - margin, rect.size + 2 * margin};
}

/// Of no size when the two do not meet.
inline Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Blends two numbers, vectors or colours. `t` is not clamped, so an ease may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);
/// Blends two rotations the short way round and normalises the result.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// The vector at length 1, or zero when it is 0.00001 long or less.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// The vector without its height.
inline Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Flattened(a - b));
}

/// Above 0 when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Degrees from 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// The shortest turn from one angle to another, from -180 to 180 degrees.
float DeltaAngle(float from, float to);

/// Applies roll (z), then pitch (x, positive looks down), then yaw (y, positive turns right).
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` turns into this rotation, each from 0 to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward` and whose up axis leans towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
/// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// `a + b`, stopping at the largest int.
int SaturatingAdd(int a, int b);

}  // namespace nightlark
