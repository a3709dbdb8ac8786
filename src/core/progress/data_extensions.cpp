/*
 * Turns the player's record into JSON text and back by walking the same `Serialize` methods in
 * both directions. `Writer` and `Reader` are the two callbacks handed to `Serialize`: one collects
 * each key with its value, the other looks each key up and assigns what it finds. Both recurse
 * through nested records and lists. `ToDeserealized` hands out a record only after the entire text
 * has been accepted.
 */
#include "core/progress/data_extensions.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/names.h"

namespace nightlark {
namespace {

/// Gathers the fields of one record.
struct Writer {
    Json::Members members;

    void operator()(const char* key, auto& value) { members.emplace_back(key, Write(value)); }

    // Stored as the enumerator's number, so `CameraJammer` is written as 3.
    static Json Write(SpecialItemType& type) { return static_cast<int>(type); }

    template <class T>
    static Json Write(std::vector<T>& values) {
        Json::Array items;
        for (T& value : values) {
            items.push_back(Write(value));
        }
        return items;
    }

    template <class T>
    static Json Write(T& value) {
        // Values that `Json` can hold directly are copied. Anything else must offer `Serialize`,
        // which a nested `Writer` then walks.
        if constexpr (std::is_constructible_v<Json, T>) {
            return value;
        } else {
            Writer fields;
            value.Serialize(fields);
            return std::move(fields.members);
        }
    }
};

/// Fills the fields of one record. Each `Read` answers whether the value was valid.
struct Reader {
    const Json& object;
    bool isValid = true;

    void operator()(const char* key, auto& value) {
        const Json* json = object.Find(key);
        // An absent or null key leaves the default in place and stays valid. Once a field has
        // failed, the `&&` skips the reads that follow.
        isValid = isValid && (!json || json->IsNull() || Read(*json, value));
    }

    template <class T>
    static bool Take(const auto& source, T& value) {
        if (source) {
            value = *source;
        }
        return static_cast<bool>(source);
    }

    static bool Read(const Json& json, bool& value) { return Take(json.AsBool(), value); }
    static bool Read(const Json& json, float& value) { return Take(json.AsFloat(), value); }
    static bool Read(const Json& json, std::string& value) { return Take(json.AsText(), value); }
    // Every whole number in the record is an amount.
    static bool Read(const Json& json, int& value) {
        return Take(json.AsInt(), value) && value >= 0;
    }

    static bool Read(const Json& json, SpecialItemType& type) {
        // A value that is no whole number becomes -1, which lies outside the enumerators 0 to 4
        // and so has no name.
        type = static_cast<SpecialItemType>(json.AsInt().value_or(-1));
        return !EnumName(type).empty();
    }

    template <class T>
    static bool Read(const Json& json, std::vector<T>& values) {
        const Json::Array* items = json.AsArray();
        // Each item is appended with its defaults and then filled in place. The walk ends at the
        // first invalid one.
        return items && std::ranges::all_of(*items, [&](const Json& item) {
                   return Read(item, values.emplace_back());
               });
    }

    template <class Record>
    static bool Read(const Json& json, Record& record) {
        Reader fields{json, json.AsObject() != nullptr};
        record.Serialize(fields);
        return fields.isValid;
    }
};

}  // namespace

std::string DataExtensions::ToJson(PlayerProgress& progress) {
    return Writer::Write(progress).Dump();
}

std::unique_ptr<PlayerProgress> DataExtensions::ToDeserealized(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    auto progress = std::make_unique<PlayerProgress>();
    // On failure the partly filled record is destroyed here rather than returned.
    return json && Reader::Read(*json, *progress) ? std::move(progress) : nullptr;
}

}  // namespace nightlark
