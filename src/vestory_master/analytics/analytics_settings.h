// The analytics' part of the package's settings.
#pragma once

#include <string>
#include <vector>

#include "sdk/attribution/attribution_sdk.h"
#include "vestory_master/utilities/flags.h"

namespace nightlark {
class Fields;
}

namespace nightlark::vestory {

/// A set of providers is a mask of these. Content writes one as a list of names.
enum class AnalyticsProviderType {
    None = 0,
    Reporting = 1,
    Social = 2,
    Cloud = 4,
    Attribution = 8
};

using AnalyticsProviderTypes = Masks<AnalyticsProviderType>;

struct AnalyticsSettings {
    struct ReportingSettings {
        std::string apiKey;
        bool crashReporting = true;
        int sessionTimeout = 10;  // seconds
        bool locationTracking = false;
        bool dataSendingEnabled = true;
        bool revenueAutoTrackingEnabled = true;

        void Describe(Fields& fields);
    };

    struct AttributionSettings {
        /// How paid impressions reach the attribution service.
        enum class ImpressionsMethod { None, Subscribe, Json };

        std::string apiKeyAndroid;
        sdk::StoreType storeType = sdk::StoreType::GooglePlay;
        ImpressionsMethod impressionsMethodType = ImpressionsMethod::Subscribe;
        bool importAttributionToReporting = true;
        bool optInOutUsingCMP = false;
        // For packaging the application; nothing reads these at run time.
        std::string apiKeyIos;
        bool requestATT = true;
        bool sendSKAD = true;
        bool applyJava11CompatibilityPatch = true;

        void Describe(Fields& fields);
    };

    // These two providers have no service behind them, and so nothing to set.
    struct SocialSettings {};
    struct CloudSettings {};

    AnalyticsProviderType enabledProviders = AnalyticsProviderTypes::All;
    AnalyticsProviderType loggedProviders = AnalyticsProviderType::None;
    AnalyticsProviderType adRevenueReceivers = AnalyticsProviderTypes::All;
    bool sendAdShowEventsToReporting = true;
    bool sendSessionEventToReporting = true;
    std::vector<std::string> usdRateUris;  // tried in this order
    ReportingSettings reporting;
    AttributionSettings attribution;
    SocialSettings social;
    CloudSettings cloud;

    void Describe(Fields& fields);
};

}  // namespace nightlark::vestory
