/*
 * Keeps the outline in the live scenery's list from enable to disable, and reads its colour and
 * width from content.
 */
#include "engine/render/outline.h"

#include "engine/render/internal/scenery.h"

namespace nightlark {

Outline::Outline() {
    SetEnabled(false);
}

void Outline::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("width", _width);
}

void Outline::OnEnable() {
    Scenery::Live().outlines.push_back(this);
}

void Outline::OnDisable() {
    std::erase(Scenery::Live().outlines, this);
}

}  // namespace nightlark
