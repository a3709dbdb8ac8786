// The key-value store in the player's preferences.json.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace nightlark {

/// Changes stay in memory until `Flush`. A key that is missing, or holds another type, reads as the
/// fallback.
class Preferences {
public:
    /// Reads the file in the device's data folder. One that is unreadable is moved aside.
    Preferences();

    static Preferences& Current();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Delete(std::string_view key);

    /// A flush that fails logs an error and leaves the old file whole.
    void Flush();

private:
    void MoveUnreadableFileAside();

    std::string _file;
    Json _values{Json::Members{}};
    bool _mayWrite = true;
};

}  // namespace nightlark
