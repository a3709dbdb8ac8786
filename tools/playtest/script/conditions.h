// What a script can expect, or wait for.
#pragma once

#include <functional>
#include <string>

#include "driver/pilot.h"
#include "script/words.h"

namespace nightlark::playtest {

struct Condition {
    std::function<bool(Session&)> holds;
    /// What is there, for when that is not what was expected.
    std::function<std::string(Session&)> describe;
};

/// Takes a condition's words, such as `no text "Buy"`.
Condition ReadCondition(Words& words);

/// The scene, and the hero's position, heading and pitch.
std::string DescribePose();
std::string DescribeGuards();

}  // namespace nightlark::playtest
