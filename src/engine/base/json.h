// A JSON value that keeps the order of its keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nightlark {

class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Nothing for a text that is not JSON or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// One compact line. A non-finite number is written as null, and bad UTF-8 is replaced.
    std::string Dump() const;

    bool IsNull() const;
    // Each of these is empty when the value is of another kind.
    std::optional<bool> AsBool() const;
    std::optional<double> AsNumber() const;
    /// These two are also empty for a number that the type cannot hold.
    std::optional<int> AsInt() const;
    std::optional<float> AsFloat() const;
    const std::string* AsText() const;
    const Array* AsArray() const;
    const Members* AsObject() const;

    /// An object's member, or null.
    const Json* Find(std::string_view key) const;
    /// Replaces or appends a member. A value that is no object becomes one.
    void Set(std::string_view key, Json value);
    void Erase(std::string_view key);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace nightlark
