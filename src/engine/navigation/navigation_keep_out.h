// A box of the navigation mesh that agents keep out of, such as the kerb where the van waits.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace nightlark {

/// It is baked into the mesh with the ground, so it acts while it is switched on at the bake. A
/// scripted walk still crosses it; an agent whose goal lies inside walks to its edge.
class NavigationKeepOut final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The corners of its floor in the world, at its lowest height.
    std::array<Vec3, 4> Floor() const;
    /// From its floor to its top, in metres.
    float Height() const;

private:
    Vec3 _center;
    Vec3 _size{1, 1, 1};  // metres, in its object's space
};

}  // namespace nightlark
