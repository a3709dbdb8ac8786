/*
 * Hands the registry all five stick component types in one call, so that a caller can do without
 * the stick headers.
 */
#include "player/sticks/registration.h"

#include "engine/scene/registry.h"
#include "player/sticks/dynamic_joystick.h"
#include "player/sticks/fixed_joystick.h"
#include "player/sticks/floating_joystick.h"
#include "player/sticks/variable_joystick.h"

namespace nightlark {

void RegisterSticks(Registry& registry) {
    registry.AddComponents<Joystick, FixedJoystick, FloatingJoystick, DynamicJoystick,
                           VariableJoystick>();
}

}  // namespace nightlark
