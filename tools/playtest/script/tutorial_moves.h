// What a player does at each step of the tutorial, from wherever they stand, as script lines.
#pragma once

#include <string>

#include "ui/tutorial/tutorial_step.h"

namespace nightlark::playtest {

const std::string& TutorialMove(TutorialStep step);

}  // namespace nightlark::playtest
