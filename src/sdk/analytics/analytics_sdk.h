// What the game needs of an analytics service.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nightlark::sdk {

struct AnalyticsConfiguration {
    std::string apiKey;
    bool crashReporting = false;
    int sessionTimeout = 0;  // seconds
    bool locationTracking = false;
    bool logs = false;
    bool countsFirstActivationAsUpdate = false;
    bool dataSendingEnabled = true;
    bool revenueAutoTrackingEnabled = false;
};

enum class RevenueAdType { Interstitial, Rewarded, Banner, Other };

struct AdRevenueReport {
    double amount = 0;
    std::string currency;
    RevenueAdType adType = RevenueAdType::Other;
    std::string adNetwork;
    std::string adUnitId;
    std::string adUnitName;
    std::string placementId;
    std::string placementName;
    std::string precision;
    std::map<std::string, std::string> payload;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Activate(const AnalyticsConfiguration& configuration) = 0;
    virtual bool IsActivated() const = 0;

    /// `parameters` is the text of a JSON object, or empty.
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;
    /// Passes on what the attribution service knows of this installation.
    virtual void ReportExternalAttribution(const std::map<std::string, std::string>& values) = 0;
    /// Sends the buffered events now.
    virtual void Flush() = 0;
};

/// The service that is bound to the running application.
IAnalyticsSdk& AnalyticsSdk();

}  // namespace nightlark::sdk
