/*
 * Reads a JSON object from disk once, serves and changes it in memory, and writes it back whole on
 * a flush. A file that is there but does not hold an object is renamed out of the way. If even
 * that fails, flushing is barred for the life of the object, so that the player's old data is not
 * replaced by an almost empty store.
 */
#include "engine/device/preferences.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

bool IsOnDisk(const std::string& path) {
    std::error_code ignored;
    // The link itself is looked at and not its target, so a link that leads nowhere still counts
    // as a taken name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

Preferences::Preferences() : _file(CurrentDevice().DataFolder() + "/preferences.json") {
    // No file is the normal first start: the store begins empty and may be written.
    if (!IsOnDisk(_file)) {
        return;
    }
    std::optional<Json> values = Json::Parse(ReadFile(_file).value_or(""));
    // Valid JSON is not enough. A list or a bare number at the top has no keys, and is moved aside
    // too.
    if (values && values->AsObject()) {
        _values = std::move(*values);
    } else {
        MoveUnreadableFileAside();
    }
}

Preferences& Preferences::Current() {
    return PerApplication<Preferences>();
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    return value ? value->AsInt().value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
    return value ? value->AsFloat().value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->AsText() ? *value->AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values.Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    _values.Set(key, std::move(value));
}

void Preferences::Delete(std::string_view key) {
    _values.Erase(key);
}

void Preferences::Flush() {
    if (!_mayWrite) {
        Log::Error("[Preferences] {} is unreadable, and is not overwritten.", _file);
    } else if (const std::error_code error = ReplaceFile(_file, _values.Dump())) {
        Log::Error("[Preferences] Could not write {}: {}", _file, error.message());
    }
}

void Preferences::MoveUnreadableFileAside() {
    std::string aside = _file + ".unreadable";
    // A rename can replace an existing file, so taken names are passed over: first `.unreadable`,
    // then `.unreadable-2`, then `.unreadable-3`.
    for (int number = 2; IsOnDisk(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", _file, number);
    }
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    // After a failed rename the old file still stands at `_file`, where a flush would replace it.
    _mayWrite = !error;
    Log::Error("[Preferences] {} is unreadable. {}", _file,
               error ? "It could not be moved aside: " + error.message() : "It is now " + aside);
}

}  // namespace nightlark
