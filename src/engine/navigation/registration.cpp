#include "engine/navigation/registration.h"

#include "engine/navigation/internal/navigation_module.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterNavigation(Registry& registry) {
    registry.AddModule<NavigationModule>();
    registry.AddComponents<NavigationAgent>();
}

}  // namespace nightlark
