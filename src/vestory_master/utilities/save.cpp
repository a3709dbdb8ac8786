/*
 * Backs the key-value store with the engine's preferences. The setters write and flush in one
 * call, the getters pass straight through, and the store in use hangs on a per-application record.
 */
#include "vestory_master/utilities/save.h"

#include "engine/device/preferences.h"
#include "engine/scene/application.h"

namespace nightlark::vestory {
namespace {

struct Store {
    // Created with the record, so there is a store to use before anyone assigns one.
    std::unique_ptr<ISave> implementation = std::make_unique<PreferencesSave>();
};

}  // namespace

void PreferencesSave::SetInt(std::string_view key, int value) {
    Preferences::Current().SetInt(key, value);
    Preferences::Current().Flush();
}

void PreferencesSave::SetFloat(std::string_view key, float value) {
    Preferences::Current().SetFloat(key, value);
    Preferences::Current().Flush();
}

void PreferencesSave::SetString(std::string_view key, std::string value) {
    Preferences::Current().SetString(key, std::move(value));
    Preferences::Current().Flush();
}

int PreferencesSave::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::Current().GetInt(key, defaultValue);
}

float PreferencesSave::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::Current().GetFloat(key, defaultValue);
}

std::string PreferencesSave::GetString(std::string_view key, std::string_view defaultValue) const {
    return Preferences::Current().GetString(key, defaultValue);
}

bool PreferencesSave::HasKey(std::string_view key) const {
    return Preferences::Current().HasKey(key);
}

// Returns a reference to the owner, so that assigning to it swaps the store and destroys the old
// one. Values are not carried over to the new store.
std::unique_ptr<ISave>& Save::Implementation() {
    return PerApplication<Store>().implementation;
}

}  // namespace nightlark::vestory
