/*
 * Lists the line in the live scenery on enable and takes the raw pointer out on disable, so none
 * outlasts that.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/internal/scenery.h"

namespace nightlark {

void LineRenderer::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("width", _width);
}

void LineRenderer::OnEnable() {
    Scenery::Live().lines.push_back(this);
}

void LineRenderer::OnDisable() {
    std::erase(Scenery::Live().lines, this);
}

}  // namespace nightlark
