#include "engine/modelling/registration.h"

#include "engine/modelling/model.h"
#include "engine/modelling/surface.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterModelling(Registry& registry) {
    registry.AddAssets<Model, Surface>();
}

}  // namespace nightlark
