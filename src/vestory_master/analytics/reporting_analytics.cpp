/*
 * Activates the analytics SDK with the reporting settings and then forwards events and ad revenue
 * to it. The event overloads all end in Report, which checks Enabled, sends and flushes; ad
 * revenue takes its own path with the same check. Enabled needs the activated SDK, so whatever is
 * sent before Initialize is dropped, not kept for later.
 */
#include "vestory_master/analytics/reporting_analytics.h"

#include "sdk/analytics/analytics_sdk.h"
#include "vestory_master/analytics/analytics.h"
#include "vestory_master/utilities/save.h"

namespace nightlark::vestory {
namespace {

constexpr std::string_view FirstLaunchKey = "Vestory_Reporting_FirstLaunch";

// App open ads are reported as interstitials. A type without a case here falls through to Other.
sdk::RevenueAdType RevenueTypeOf(AdType type) {
    switch (type) {
        case AdType::Interstitial:
        case AdType::AppOpen:
            return sdk::RevenueAdType::Interstitial;
        case AdType::Rewarded:
            return sdk::RevenueAdType::Rewarded;
        case AdType::Banner:
            return sdk::RevenueAdType::Banner;
    }
    return sdk::RevenueAdType::Other;
}

}  // namespace

bool ReportingAnalytics::Enabled() const {
    return Analytics::IsEnabled(AnalyticsProviderType::Reporting) &&
           sdk::AnalyticsSdk().IsActivated();
}

bool ReportingAnalytics::IsFirstLaunch() {
    // A missing key reads as 1, so an installation without a saved answer counts as new; the 0
    // written below makes later calls return false.
    const bool isFirst = Save::GetInt(FirstLaunchKey, 1) == 1;
    if (isFirst) {
        Save::SetInt(FirstLaunchKey, 0);
    }
    return isFirst;
}

void ReportingAnalytics::Initialize(const AnalyticsSettings& settings) {
    const AnalyticsSettings::ReportingSettings& own = settings.reporting;
    // IsFirstLaunch is used up here, so another caller that asks later gets false. On a new
    // installation countsFirstActivationAsUpdate is false, and on later launches it is true.
    sdk::AnalyticsSdk().Activate({.apiKey = own.apiKey,
                                  .crashReporting = own.crashReporting,
                                  .sessionTimeout = own.sessionTimeout,
                                  .locationTracking = own.locationTracking,
                                  .logs = Analytics::IsLogged(AnalyticsProviderType::Reporting),
                                  .countsFirstActivationAsUpdate = !IsFirstLaunch(),
                                  .dataSendingEnabled = own.dataSendingEnabled,
                                  .revenueAutoTrackingEnabled = own.revenueAutoTrackingEnabled});
    OnInitialized.Raise();
    _isInitialized = true;
}

void ReportingAnalytics::SendEvent(const std::string& eventName) {
    Report(eventName, {});
}

void ReportingAnalytics::SendEvent(const std::string& eventName, const std::string& value) {
    // SendEvent("open", "shop") reports the event "open" with one parameter, "shop", whose value
    // is empty.
    SendEvent(eventName, EventValues{{value, ""}});
}

void ReportingAnalytics::SendEvent(const std::string& eventName, const EventValues& values) {
    Report(eventName, Json(values).Dump());
}

void ReportingAnalytics::SendAdRevenue(const std::string& /*eventName*/,
                                       const AdRevenueData& revenue) {
    // Revenue does not pass through Report, so it needs this check of its own. Returning here also
    // keeps the log to revenue that was handed to the SDK.
    if (!Enabled()) {
        return;
    }
    sdk::AnalyticsSdk().ReportAdRevenue({.amount = revenue.adRevenue,
                                         .currency = revenue.currency,
                                         .adType = RevenueTypeOf(revenue.adType),
                                         .adNetwork = revenue.adNetwork,
                                         .adUnitId = revenue.adUnitId,
                                         .adUnitName = revenue.adUnitName,
                                         .placementId = revenue.adPlacementId,
                                         .placementName = revenue.placement,
                                         .precision = revenue.precision,
                                         .payload = revenue.payload});
    sdk::AnalyticsSdk().Flush();
    Analytics::Log("Report " + revenue.ToString(), AnalyticsProviderType::Reporting);
}

// An event without parameters arrives here with an empty string, not with an empty JSON object.
void ReportingAnalytics::Report(const std::string& eventName, const std::string& parameters) const {
    if (Enabled()) {
        sdk::AnalyticsSdk().ReportEvent(eventName, parameters);
        sdk::AnalyticsSdk().Flush();
    }
}

}  // namespace nightlark::vestory
