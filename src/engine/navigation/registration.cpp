/*
 * Makes the navigation module and its two components, the agent and the keep-out box, known to a
 * registry.
 */
#include "engine/navigation/registration.h"

#include "engine/navigation/internal/navigation_module.h"
#include "engine/navigation/navigation_keep_out.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterNavigation(Registry& registry) {
    registry.AddModule<NavigationModule>();
    registry.AddComponents<NavigationAgent, NavigationKeepOut>();
}

}  // namespace nightlark
