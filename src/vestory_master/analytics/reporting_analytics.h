// The provider over the analytics SDK. It activates the SDK, and flushes it after every report.
#pragma once

#include "vestory_master/analytics/analytics_provider.h"

namespace nightlark::vestory {

class ReportingAnalytics final : public IAnalyticsProvider {
public:
    /// While it is not, whatever is sent is dropped.
    bool Enabled() const;
    /// True once in an installation's life: asking uses it up.
    static bool IsFirstLaunch();

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AnalyticsSettings& settings) override;
    void SendEvent(const std::string& eventName) override;
    /// The value becomes the name of the event's one parameter.
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const EventValues& values) override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenue) override;
    void OnAppFocusChanged(bool /*hasFocus*/) override {}

private:
    void Report(const std::string& eventName, const std::string& parameters) const;

    bool _isInitialized = false;
};

}  // namespace nightlark::vestory
