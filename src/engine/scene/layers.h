// Layers sort objects for rays, collisions and cameras. Content names them in Settings/Layers.
#pragma once

#include <cstdint>
#include <string_view>

namespace nightlark {

/// The position of a name in Settings/Layers. The first is every object's default.
struct Layer {
    int index = 0;

    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    bool Contains(Layer layer) const { return ((bits >> layer.index) & 1U) != 0; }
    LayerMask With(Layer layer) const { return {bits | (1U << layer.index)}; }
};

}  // namespace nightlark
