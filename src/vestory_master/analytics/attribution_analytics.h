// The provider over the attribution SDK. It connects once the mediation SDK is ready.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "vestory_master/analytics/analytics_provider.h"
#include "vestory_master/analytics/conversion_values.h"

namespace nightlark::vestory {

/// Events sent before the connection wait for it; ad revenue does not.
class AttributionAnalytics final : public IAnalyticsProvider {
public:
    bool Enabled() const;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AnalyticsSettings& settings) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    /// The service takes no such event.
    void SendEvent(const std::string& eventName, const EventValues& values) override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenue) override;
    void OnAppFocusChanged(bool hasFocus) override;

private:
    void Connect();
    void OnConnected();
    void TrySendEvent(std::function<void()> send);
    void SubscribeJsonImpressions();
    void ImportAttributionToReporting();
    void Import();

    AnalyticsSettings::AttributionSettings _settings;
    std::optional<ConversionValues> _conversionValues;
    std::deque<std::function<void()>> _postponedActions;
    bool _isInitialized = false;
    Subscription _mediationReady;
    Subscription _reportingReady;
    std::vector<Subscription> _impressions;
};

}  // namespace nightlark::vestory
