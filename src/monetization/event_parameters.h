// The parameters of an analytics event, and the JSON text that carries them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nightlark {

/// Empty stands for null. An enumerator is passed as its name.
using EventValue =
    std::variant<std::monostate, std::string_view, bool, int, std::int64_t, float, double>;
using EventParameters = std::vector<std::pair<std::string_view, EventValue>>;

/// `{"slot_index": 2, "is_unlocked": true}`. Valid JSON, whatever the values are.
std::string BuildJson(const EventParameters& parameters);
/// A number that is not finite is written as null.
std::string SerializeValue(const EventValue& value);
/// Escapes backslashes, double quotes and control characters.
std::string EscapeJsonString(std::string_view text);

}  // namespace nightlark
