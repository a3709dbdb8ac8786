// A stick that stays where it is placed.
#pragma once

#include "player/sticks/joystick.h"

namespace nightlark {

class FixedJoystick final : public Joystick {};

}  // namespace nightlark
