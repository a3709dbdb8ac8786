/*
 * Turns a keep-out box from its object's space into the world-space floor and height that the
 * baker marks.
 */
#include "engine/navigation/navigation_keep_out.h"

#include "engine/scene/object.h"

namespace nightlark {

void NavigationKeepOut::Describe(Fields& fields) {
    fields.Optional("center", _center);
    fields.Optional("size", _size);
}

std::array<Vec3, 4> NavigationKeepOut::Floor() const {
    const Mat4& toWorld = Owner().LocalToWorld();
    const Vec3 half = _size * 0.5f;
    std::array<Vec3, 4> corners;
    // The corners go round the rectangle, as the baker needs a convex outline.
    const std::array<Vec3, 4> signs{Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(1, -1, 1),
                                    Vec3(-1, -1, 1)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Vec3(toWorld * Vec4(_center + half * signs[i], 1));
    }
    return corners;
}

// The matrix already scales the floor; the height has to apply the scale itself.
float NavigationKeepOut::Height() const {
    return _size.y * Owner().Scale().y;
}

}  // namespace nightlark
