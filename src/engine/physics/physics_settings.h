// Settings/Physics: gravity, and which layers meet which.
#pragma once

#include <array>

#include "engine/scene/content.h"

namespace nightlark {

class PhysicsSettings final : public Asset {
public:
    float gravity = 9.81f;  // metres a second squared, downward
    LayerMask rayMask;
    /// Static solids on these layers shape the navigation mesh.
    LayerMask navigationMask;

    static const PhysicsSettings& Current();

    void Describe(Fields& fields) override;

    /// The layers that collide with this one, or set off its triggers.
    LayerMask MetBy(Layer layer) const { return _table.at(layer.index); }

private:
    std::array<LayerMask, 32> _table{};
};

}  // namespace nightlark
