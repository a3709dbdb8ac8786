#include "security/registration.h"

#include "engine/scene/registry.h"
#include "security/traps/trap_alert_ui.h"

namespace nightlark {

void RegisterSecurity(Registry& registry) {
    registry.AddComponents<TrapAlertUI>();
}

}  // namespace nightlark
