// Finds the pixels of a convex polygon, for the drawing that is done without GL.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/base/math.h"

namespace nightlark {

/// Corners are in pixels, with any value in z that is linear across the picture. For each row this
/// calls `fill(y, firstX, endX, value at firstX, step to the next pixel)`.
template <class Fill>
void ScanPolygon(std::span<const Vec3> corners, glm::ivec2 size, const Fill& fill) {
    // The first pixel whose centre is at or past a coordinate.
    const auto pixel = [](float coordinate, int limit) {
        return static_cast<int>(std::clamp(coordinate + 0.5f, 0.0f, static_cast<float>(limit)));
    };
    const auto [top, bottom] = std::ranges::minmax(corners, {}, [](Vec3 one) { return one.y; });
    for (int y = pixel(top.y, size.y), end = pixel(bottom.y, size.y); y < end; ++y) {
        const float middle = y + 0.5f;
        Vec3 left(INFINITY);
        Vec3 right(-INFINITY);
        Vec3 from = corners.back();
        for (const Vec3& to : corners) {
            if ((from.y < middle) != (to.y < middle)) {
                const Vec3 crossing = Lerp(from, to, (middle - from.y) / (to.y - from.y));
                left = crossing.x < left.x ? crossing : left;
                right = crossing.x > right.x ? crossing : right;
            }
            from = to;
        }
        if (right.x > left.x) {
            const int first = pixel(left.x, size.x);
            const float step = (right.z - left.z) / (right.x - left.x);
            fill(y, first, pixel(right.x, size.x), left.z + (first + 0.5f - left.x) * step, step);
        }
    }
}

/// Calls `fill(y, firstX, endX)` for the pixels that the polygon so much as touches, however thin
/// it is.
template <int Width, int Height, class Fill>
void ScanTouched(std::span<const Vec3> corners, const Fill& fill) {
    const auto pixel = [](float coordinate, int limit) {
        return static_cast<int>(std::clamp(coordinate, 0.0f, static_cast<float>(limit)));
    };
    std::array<float, Height> lefts;
    std::array<float, Height> rights;
    lefts.fill(INFINITY);
    rights.fill(-INFINITY);
    Vec3 from = corners.back();
    for (const Vec3& to : corners) {
        const auto [low, high] = from.y < to.y ? std::pair(from, to) : std::pair(to, from);
        const float lean = (high.x - low.x) / std::max(high.y - low.y, 1e-6f);
        for (int y = pixel(low.y, Height), end = pixel(high.y + 1, Height); y < end; ++y) {
            const float entry = low.x + lean * std::max(y - low.y, 0.0f);
            const float exit = high.x - lean * std::max(high.y - (y + 1), 0.0f);
            lefts[y] = std::min(lefts[y], std::min(entry, exit));
            rights[y] = std::max(rights[y], std::max(entry, exit));
        }
        from = to;
    }
    for (int y = 0; y < Height; ++y) {
        if (lefts[y] <= rights[y]) {
            fill(y, pixel(lefts[y], Width), pixel(rights[y] + 1, Width));
        }
    }
}

}  // namespace nightlark
