// One service that the analytics facade sends to.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "vestory_master/ads/ad_revenue_data.h"
#include "vestory_master/analytics/analytics_settings.h"

namespace nightlark::vestory {

using EventValues = Json::Members;

// The facade calls `Initialize` on its providers whether they are enabled or not, and sends
// without asking `IsInitialized`. An implementation therefore has to check the first itself, and
// to decide whether early events are kept or dropped.
class IAnalyticsProvider {
public:
    Event<> OnInitialized;

    // The facade owns providers through pointers to this interface.
    virtual ~IAnalyticsProvider() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const AnalyticsSettings& settings) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const EventValues& values) = 0;
    virtual void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenue) = 0;
    virtual void OnAppFocusChanged(bool hasFocus) = 0;
};

}  // namespace nightlark::vestory
