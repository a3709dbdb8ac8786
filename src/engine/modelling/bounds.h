// An upright box around something.
#pragma once

#include <array>
#include <limits>

#include "engine/base/math.h"

namespace nightlark {

/// Starts empty.
struct Bounds {
    // The limits are crossed over, so the first point included becomes both corners.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    // One axis is enough, because `Include` sets all three together.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    std::array<Vec3, 8> Corners() const {
        std::array<Vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // Each bit of `i` picks one axis: 5 is 1 + 4, which gives max x, min y and max z.
            corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
        }
        return corners;
    }

    // The result is upright again and may be looser: a unit square turned by 45 degrees needs a
    // box about 1.41 wide.
    Bounds Transformed(const Mat4& matrix) const {
        Bounds moved;
        for (const Vec3& corner : Corners()) {
            moved.Include(Vec3(matrix * Vec4(corner, 1)));
        }
        return moved;
    }
};

}  // namespace nightlark
