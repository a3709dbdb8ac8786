/*
 * Reads a scene's night and the viewpoint of its picture from fields, and lists the environment in
 * the scenery while it is enabled.
 */
#include "engine/render/environment.h"

#include "engine/render/internal/scenery.h"

namespace nightlark {

// `cutaway` is no field, so it keeps its 0 unless code sets it.
void Viewpoint::Describe(Fields& fields) {
    fields.Required("from", from);
    fields.Required("at", at);
    fields.Optional("fieldOfView", fieldOfView);
}

void Environment::Describe(Fields& fields) {
    fields.Optional("zenith", night.zenith);
    fields.Optional("horizon", night.horizon);
    fields.Optional("hazeDistance", night.hazeDistance);
    fields.Optional("moonDirection", night.moonDirection);
    fields.Optional("moonlight", night.moonlight);
    fields.Optional("skylight", night.skylight);
    fields.Optional("ambient", night.ambient);
    fields.Optional("picture", picture);
    // The vector need not have length 1, since the light baker normalises it.
    fields.Check(night.moonDirection.y > 0, "the moon stands above the horizon");
}

void Environment::OnEnable() {
    Scenery::Live().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Scenery::Live().environments, this);
}

}  // namespace nightlark
