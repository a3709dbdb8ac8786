// What every command of `playtest` can be told.
#pragma once

#include <cstdint>
#include <string>

#include "app/setup.h"

namespace nightlark::playtest {

struct Options {
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    std::string dataFolder;          // empty for a temporary one
    float frameStep = 1.0f / 60.0f;  // seconds that each frame moves the clock on
    ApplicationSettings settings = DefaultSettings();
};

}  // namespace nightlark::playtest
