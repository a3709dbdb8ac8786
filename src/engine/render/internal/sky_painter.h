// Draws the night sky wherever nothing else has been drawn.
#pragma once

#include <optional>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"

namespace nightlark {

/// The gradient, the stars and the moon are all coloured triangles, which cost least to fill.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const View& view);

private:
    gl::Program _program;
    gl::Geometry _geometry;
    std::optional<Night> _night;  // the one in the geometry
    std::size_t _indexCount = 0;
};

}  // namespace nightlark
