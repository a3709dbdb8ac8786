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

/// A vector's components, joined by commas: "1.5,0,-2".
template <class Vector>
std::optional<Vector> ParseVector(std::string_view text) {
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const bool isLast = axis + 1 == Vector::length();
        const std::size_t comma = text.find(',');
        const std::optional<float> number = ParseNumber<float>(text.substr(0, comma));
        if (!number || isLast != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        vector[axis] = *number;
        text.remove_prefix(isLast ? text.size() : comma + 1);
    }
    return vector;
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace nightlark
