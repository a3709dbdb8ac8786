/*
 * Lists a lamp's settings, all of them optional, insists on a range and a cone above 0, and keeps
 * the lamp among the live lights while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/internal/scenery.h"

namespace nightlark {

void Light::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Optional("radius", radius);
    fields.Optional("cone", cone);
    fields.Optional("halo", halo);
    fields.Check(range > 0 && cone > 0, "a light needs a range and a cone above 0");
}

void Light::OnEnable() {
    Scenery::Live().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Scenery::Live().lights, this);
}

}  // namespace nightlark
