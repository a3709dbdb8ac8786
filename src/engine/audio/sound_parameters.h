// Named values that the game sets to change how a sound plays.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

class Fields;

/// A number, or one of the parameter's labels.
using ParameterValue = std::variant<float, std::string>;
using ParameterValues = std::map<std::string, ParameterValue>;

/// What one parameter does to one sound. Its value runs from 0 to 1, with the labels spread evenly
/// over that range.
struct SoundParameter {
    float initial = 0;
    std::vector<std::string> labels;
    Vec2 volume{1};  // factors at 0 and at 1
    Vec2 pitch{1};

    void Describe(Fields& fields);
    /// From 0 to 1. A label that it does not know gives the initial value.
    float Resolve(const ParameterValue& value) const;
};

}  // namespace nightlark
