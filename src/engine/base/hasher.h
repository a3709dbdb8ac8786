// A fingerprint of geometry and settings, by which baked files are matched to what they came from.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/math.h"

namespace nightlark {

class Hasher {
public:
    template <class... T>
    Hasher& Add(const T&... values) {
        (Mix(values), ...);
        return *this;
    }

    std::uint64_t Value() const { return _value; }

private:
    void Mix(std::uint64_t bits) {
        _value = (_value ^ bits) * 0x9E3779B97F4A7C15ULL;
        _value ^= _value >> 29;
    }
    void Mix(bool flag) { Mix(static_cast<std::uint64_t>(flag)); }
    /// Rounded, so that builds which differ in the last bit still agree. A power of two keeps the
    /// round numbers of content away from the rounding's edge.
    void Mix(float number) { Mix(static_cast<std::uint64_t>(std::llround(number * 1024.0))); }
    void Mix(Vec2 vector) { Add(vector.x, vector.y); }
    void Mix(Vec3 vector) { Add(vector.x, vector.y, vector.z); }
    void Mix(Color color) { Add(color.r, color.g, color.b, color.a); }
    void Mix(const Mat4& matrix) {
        Add(Vec3(matrix[0]), Vec3(matrix[1]), Vec3(matrix[2]), Vec3(matrix[3]));
    }

    std::uint64_t _value = 1;
};

}  // namespace nightlark
