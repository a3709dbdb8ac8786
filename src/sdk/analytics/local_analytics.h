// The stand-in for an analytics service. It writes to the event log and sends nothing anywhere.
#pragma once

#include <optional>

#include "sdk/analytics/analytics_sdk.h"

namespace nightlark::sdk {

class LocalAnalytics final : public IAnalyticsSdk {
public:
    static LocalAnalytics& Current();

    /// Empty until it is activated.
    const std::optional<AnalyticsConfiguration>& Configuration() const { return _configuration; }

    void Activate(const AnalyticsConfiguration& configuration) override;
    bool IsActivated() const override { return _configuration.has_value(); }
    void ReportEvent(std::string_view name, std::string_view parameters) override;
    void ReportAdRevenue(const AdRevenueReport& report) override;
    void ReportExternalAttribution(const std::map<std::string, std::string>& values) override;
    /// Nothing is buffered.
    void Flush() override {}

private:
    std::optional<AnalyticsConfiguration> _configuration;
};

}  // namespace nightlark::sdk
