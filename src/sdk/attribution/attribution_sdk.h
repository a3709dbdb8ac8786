// What the game needs of a service that traces an installation to the ad that led to it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace nightlark::sdk {

enum class StoreType { GooglePlay, Other };

using AttributionInfo = std::map<std::string, std::string>;

class IAttributionSdk {
public:
    struct Options {
        std::string apiKey;
        bool debugLogs = false;
        /// The user's opt-in or opt-out comes from the consent management platform.
        bool followsConsentPlatform = false;
        StoreType storeType = StoreType::GooglePlay;
    };

    virtual ~IAttributionSdk() = default;

    virtual void Connect(const Options& options) = 0;

    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
    /// From now on it takes the paid impressions from the mediation service by itself.
    virtual void SubscribeToImpressions() = 0;
    virtual void SendImpression(const std::string& json) = 0;
    virtual void RequestAttributionInfo(std::function<void(const AttributionInfo&)> answer) = 0;
    virtual void UpdateConversionValue(int value,
                                       const std::optional<std::string>& coarseValue) = 0;
};

/// The service that is bound to the running application.
IAttributionSdk& AttributionSdk();

}  // namespace nightlark::sdk
