// Numbers and colours written as text. The whole text counts: anything more, even a space, fails.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace nightlark {

/// Nothing for a number that is not finite, or that the type cannot hold.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool isNumber = error == std::errc() && end == text.end() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace nightlark
