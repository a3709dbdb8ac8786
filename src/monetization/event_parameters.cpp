/*
 * Writes a list of keys and values as the text of one JSON object. BuildJson escapes the keys, and
 * SerializeValue picks the writer by the type that the variant holds.
 */
#include "monetization/event_parameters.h"

#include <fmt/core.h>

#include <cmath>

namespace nightlark {
namespace {

struct ValueWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(std::string_view text) const {
        return fmt::format("\"{}\"", EscapeJsonString(text));
    }
    // Takes bool, the integers and the floating-point types; a bool comes out as true, not 1. The
    // cast serves the test alone, so a large integer keeps its digits.
    std::string operator()(auto value) const {
        return std::isfinite(static_cast<double>(value)) ? fmt::format("{}", value) : "null";
    }
};

}  // namespace

std::string BuildJson(const EventParameters& parameters) {
    std::string members;
    for (const auto& [key, value] : parameters) {
        members += fmt::format("{}\"{}\": {}", members.empty() ? "" : ", ", EscapeJsonString(key),
                               SerializeValue(value));
    }
    return "{" + members + "}";
}

std::string SerializeValue(const EventValue& value) {
    return std::visit(ValueWriter{}, value);
}

std::string EscapeJsonString(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (static_cast<unsigned char>(character) < ' ') {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(character));
            continue;
        }
        if (character == '\\' || character == '"') {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

}  // namespace nightlark
