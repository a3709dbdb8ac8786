// The facade for the package's own events. It fans each out to the providers that should get it.
#pragma once

#include <string_view>

#include "vestory_master/analytics/analytics_provider.h"

namespace nightlark::vestory {

class Analytics {
public:
    /// Once, from the package's start-up, after the ads facade.
    static void Initialize(const AnalyticsSettings& settings);

    static IAnalyticsProvider& Provider(AnalyticsProviderType type);
    static bool IsEnabled(AnalyticsProviderType type);
    static bool IsLogged(AnalyticsProviderType type);

    // Each reaches the providers that are both enabled and in the mask.
    static void SendEvent(AnalyticsProviderType providers, const std::string& eventName);
    static void SendEvent(AnalyticsProviderType providers, const std::string& eventName,
                          const std::string& value);
    /// A repeated key throws `std::invalid_argument`.
    static void SendEvent(AnalyticsProviderType providers, const std::string& eventName,
                          const EventValues& values);
    static void SendAdRevenue(AnalyticsProviderType providers, const std::string& eventName,
                              const AdRevenueData& revenue);

    /// Written only for a provider that the settings want logged.
    static void Log(std::string_view message, AnalyticsProviderType type);
    static void LogError(std::string_view message, AnalyticsProviderType type);
};

}  // namespace nightlark::vestory
