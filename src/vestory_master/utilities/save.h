// The package's key-value store.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nightlark::vestory {

// Splits the store into an interface, an implementation over the preferences and a static front. A
// call to `Save` fetches the current implementation and forwards to it, so a replacement takes
// effect from the next call, and callers need not know which store is behind it.
class ISave {
public:
    // Virtual because stores are deleted through a `unique_ptr<ISave>`.
    virtual ~ISave() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    // The result is an owned string, so the view passed as the default has to live only as long as
    // the call.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
};

/// Keeps the values in the player's preferences, and flushes them after every write.
class PreferencesSave final : public ISave {
public:
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string value) override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;
};

// Keeps no state of its own and caches no pointer, which is what makes a swap of the store visible
// at once.
class Save {
public:
    /// A `PreferencesSave`, until it is replaced.
    static std::unique_ptr<ISave>& Implementation();

    // The pointer is used unchecked here and in the other forwarders, so it must not be null.
    static void SetInt(std::string_view key, int value) { Implementation()->SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) {
        Implementation()->SetFloat(key, value);
    }
    static void SetString(std::string_view key, std::string value) {
        Implementation()->SetString(key, std::move(value));
    }
    static int GetInt(std::string_view key, int defaultValue) {
        return Implementation()->GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue) {
        return Implementation()->GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return Implementation()->GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Implementation()->HasKey(key); }
};

}  // namespace nightlark::vestory
