/*
 * Turns analytics calls into lines of the event log. Ad revenue and attribution values are first
 * made into JSON text and then go through ReportEvent, the one place that writes. Activation just
 * keeps the configuration, and reports are logged whether or not it has happened.
 */
#include "sdk/analytics/local_analytics.h"

#include "engine/base/json.h"
#include "engine/base/names.h"
#include "engine/scene/application.h"
#include "sdk/event_log.h"

namespace nightlark::sdk {
namespace {

Json ToJson(const std::map<std::string, std::string>& values) {
    return Json::Members(values.begin(), values.end());
}

}  // namespace

LocalAnalytics& LocalAnalytics::Current() {
    return PerApplication<LocalAnalytics>();
}

void LocalAnalytics::Activate(const AnalyticsConfiguration& configuration) {
    // A second activation replaces the whole configuration; nothing of the first is kept.
    _configuration = configuration;
}

void LocalAnalytics::ReportEvent(std::string_view name, std::string_view parameters) {
    EventLog::Current().Write(name, parameters);
}

void LocalAnalytics::ReportAdRevenue(const AdRevenueReport& report) {
    // Each key is written even when its field is empty, and the payload nests as an object of its
    // own, so its keys cannot collide with these.
    const Json parameters = Json::Members{{"amount", report.amount},
                                          {"currency", report.currency},
                                          {"ad_type", EnumName(report.adType)},
                                          {"ad_network", report.adNetwork},
                                          {"ad_unit_id", report.adUnitId},
                                          {"ad_unit_name", report.adUnitName},
                                          {"placement_id", report.placementId},
                                          {"placement_name", report.placementName},
                                          {"precision", report.precision},
                                          {"payload", ToJson(report.payload)}};
    ReportEvent("analytics/ad_revenue", parameters.Dump());
}

void LocalAnalytics::ReportExternalAttribution(const std::map<std::string, std::string>& values) {
    ReportEvent("analytics/external_attribution", ToJson(values).Dump());
}

}  // namespace nightlark::sdk
