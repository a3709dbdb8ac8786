// A frame of flat drawing: coloured, textured triangles in screen pixels, in the order they
// overlap.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/base/math.h"

namespace nightlark {

/// One square sheet of coverage values that holds every glyph and corner.
struct MaskSheet {
    static constexpr int Side = 2048;

    std::vector<std::uint8_t> coverage;
    // The rows that changed since the sheet was last painted with.
    int firstChangedRow = Side;
    int endChangedRow = 0;
};

struct DrawList {
    struct Vertex {
        Vec2 position;  // pixels from the bottom left
        Vec2 texel;     // fractions of the sheet or the picture, from its first row
        std::array<std::uint8_t, 4> color;  // premultiplied
    };

    /// From the cheapest to the dearest.
    enum class Fill {
        Opaque,
        Translucent,
        AlignedMask,  ///< Its texels lie on the screen's pixels, so it needs no filtering.
        Mask,
        Picture,
    };

    struct Paint {
        Fill fill = Fill::Mask;
        const Bitmap* picture = nullptr;  // outlives the painter
        Rect clip;

        bool operator==(const Paint&) const = default;
    };

    struct Batch {
        Paint paint;
        int vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace nightlark
