// The providers that have no service behind them and send nothing.
#pragma once

#include "vestory_master/analytics/analytics.h"

namespace nightlark::vestory {

class InertAnalytics : public IAnalyticsProvider {
public:
    bool IsInitialized() const override { return false; }
    void Initialize(const AnalyticsSettings& /*settings*/) override {}
    void SendEvent(const std::string& /*eventName*/) override {}
    void SendEvent(const std::string& /*eventName*/, const std::string& /*value*/) override {}
    void SendEvent(const std::string& /*eventName*/, const EventValues& /*values*/) override {}
    void SendAdRevenue(const std::string& /*eventName*/, const AdRevenueData& /*data*/) override {}
    void OnAppFocusChanged(bool /*hasFocus*/) override {}
};

class SocialAnalytics final : public InertAnalytics {
public:
    bool Enabled() const { return Analytics::IsEnabled(AnalyticsProviderType::Social); }
};

class CloudAnalytics final : public InertAnalytics {
public:
    bool Enabled() const { return Analytics::IsEnabled(AnalyticsProviderType::Cloud); }
};

// The reverse of the other two: it counts as initialized once Initialize has run, yet is never
// enabled.
class DormantAnalytics final : public InertAnalytics {
public:
    bool Enabled() const { return false; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AnalyticsSettings& /*settings*/) override { _isInitialized = true; }

private:
    bool _isInitialized = false;
};

}  // namespace nightlark::vestory
