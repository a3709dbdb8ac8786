// Named values that the game sets to change how a sound plays.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace nightlark {

/// A number, or one of the parameter's labels.
using ParameterValue = std::variant<float, std::string>;
using ParameterValues = std::map<std::string, ParameterValue>;

}  // namespace nightlark
