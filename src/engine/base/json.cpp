/*
 * Converts between JSON text and a tree of values, leaving parsing and string escaping to
 * nlohmann's library. Parsing builds a library document, limits its depth and copies it
 * recursively into Json values; dumping walks the tree and joins the text of its parts. The typed
 * getters look into one variant and give nothing on a mismatch. Objects are plain vectors searched
 * from the front, which keeps the keys in order.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace nightlark {
namespace {

using Document = nlohmann::ordered_json;

// Bounds the recursion of FromDocument, and of Dump over a parsed tree.
constexpr int DeepestNesting = 64;

/// The double that the float's shortest digits spell: 0.1f gives 0.1, not 0.10000000149.
double WidenByDigits(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    // The plain conversion stands if the digits cannot be read back, since from_chars then leaves
    // its target alone.
    double wide = value;
    std::from_chars(digits, end, wide);
    return wide;
}

Json FromDocument(const Document& document) {
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [key, value] : document.items()) {
            members.emplace_back(key, FromDocument(value));
        }
        return members;
    }
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) {
            items.push_back(FromDocument(item));
        }
        return items;
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    if (document.is_boolean()) {
        return document.get<bool>();
    }
    // JSON null ends up here and becomes the empty value.
    if (!document.is_number()) {
        return {};
    }
    const auto number = document.get<double>();
    // The largest int64 rounds up to 2^63 as a double. Integers that reach it after rounding stay
    // doubles, while smaller ones are read again as exact int64 values.
    const auto beyondInt64 = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return document.is_number_integer() && number < beyondInt64 ? document.get<std::int64_t>()
                                                                : Json(number);
}

std::string DumpScalar(const Document& scalar) {
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default one
    // would throw.
    return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
// Widened so that the variant has a single integer kind for the getters to test.
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(WidenByDigits(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would turn into a bool, as that built-in conversion beats
// one to a class.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text) {
    bool isTooDeep = false;
    const auto keepIfShallow = [&](int depth, Document::parse_event_t, Document&) {
        // The flag stays set once raised. It is needed because a discarded inner value would not
        // by itself make the whole parse fail.
        isTooDeep = isTooDeep || depth > DeepestNesting;
        return !isTooDeep;
    };
    // The last argument turns exceptions off, so a syntax error comes back as a discarded
    // document.
    const Document document = Document::parse(text, keepIfShallow, false);
    if (isTooDeep || document.is_discarded()) {
        return std::nullopt;
    }
    return FromDocument(document);
}

std::string Json::Dump() const {
    struct Writer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool value) const { return DumpScalar(value); }
        std::string operator()(std::int64_t value) const { return std::to_string(value); }
        std::string operator()(double value) const { return DumpScalar(value); }
        std::string operator()(const std::string& value) const { return DumpScalar(value); }
        std::string operator()(const Array& items) const {
            std::string text;
            for (const Json& item : items) {
                // Text so far means that an item came before, as even an empty array or string
                // dumps as two characters.
                text += (text.empty() ? "" : ",") + item.Dump();
            }
            return '[' + text + ']';
        }
        std::string operator()(const Members& members) const {
            std::string text;
            for (const auto& [key, value] : members) {
                // The key is dumped as a JSON string, so quotes and control characters in it are
                // escaped.
                text += (text.empty() ? "" : ",") + DumpScalar(key) + ':' + value.Dump();
            }
            return '{' + text + '}';
        }
    };
    return std::visit(Writer{}, _value);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

std::optional<bool> Json::AsBool() const {
    const auto* value = std::get_if<bool>(&_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        return static_cast<double>(*whole);
    }
    const auto* value = std::get_if<double>(&_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = AsNumber();
    // Truncating and clamping must leave the number unchanged: 7.0 passes, 7.5 becomes 7 and
    // fails, 3e9 becomes 2147483647 and fails, and NaN fails because it never equals itself.
    if (!number ||
        *number != std::clamp<double>(std::trunc(*number), Limits::min(), Limits::max())) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<float> Json::AsFloat() const {
    const std::optional<double> number = AsNumber();
    // A double such as 1e300 becomes infinity as a float, so it is refused.
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

const std::string* Json::AsText() const {
    return std::get_if<std::string>(&_value);
}

const Json::Array* Json::AsArray() const {
    return std::get_if<Array>(&_value);
}

const Json::Members* Json::AsObject() const {
    return std::get_if<Members>(&_value);
}

const Json* Json::Find(std::string_view key) const {
    const Members* members = AsObject();
    if (!members) {
        return nullptr;
    }
    const auto found = std::ranges::find(*members, key, &Members::value_type::first);
    // The pointer reaches into the member vector, so a later Set or Erase may leave it dangling.
    return found == members->end() ? nullptr : &found->second;
}

void Json::Set(std::string_view key, Json value) {
    // Emplacing destroys the previous value, so setting a key on an array or a number drops its
    // old contents.
    Members& members = AsObject() ? std::get<Members>(_value) : _value.emplace<Members>();
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(value));
    } else {
        // Assigning in place keeps the key's position in the order.
        found->second = std::move(value);
    }
}

void Json::Erase(std::string_view key) {
    if (auto* members = std::get_if<Members>(&_value)) {
        std::erase_if(*members, [&](const auto& member) { return member.first == key; });
    }
}

}  // namespace nightlark
