// The stand-in for an attribution service. It writes to the event log, under "attribution/".
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "sdk/attribution/attribution_sdk.h"

namespace nightlark::sdk {

class LocalAttribution final : public IAttributionSdk {
public:
    /// What it answers. An organic installation has no "ad_network".
    AttributionInfo info{{"source", "organic"}};

    static LocalAttribution& Current();

    void Connect(const Options& options) override;
    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void SubscribeToImpressions() override;
    void SendImpression(const std::string& json) override;
    void RequestAttributionInfo(std::function<void(const AttributionInfo&)> answer) override;
    void UpdateConversionValue(int value, const std::optional<std::string>& coarseValue) override;

private:
    std::vector<Subscription> _impressions;
};

}  // namespace nightlark::sdk
