/*
 * Logs attribution calls under one name prefix and answers requests for information from a public
 * field. Paid impressions reach the log in two ways: from the mediation service after
 * SubscribeToImpressions, or as ready JSON text through SendImpression.
 */
#include "sdk/attribution/local_attribution.h"

#include "engine/base/names.h"
#include "engine/scene/application.h"
#include "sdk/event_log.h"
#include "sdk/mediation/mediation_sdk.h"

namespace nightlark::sdk {
namespace {

void Write(const std::string& name, Json::Members parameters) {
    EventLog::Current().Write("attribution/" + name, Json(std::move(parameters)).Dump());
}

// A missing value becomes JSON null, which keeps it distinct from an empty string.
Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}  // namespace

LocalAttribution& LocalAttribution::Current() {
    return PerApplication<LocalAttribution>();
}

void LocalAttribution::Connect(const Options& options) {
    Write("connect", {{"store", EnumName(options.storeType)}});
}

void LocalAttribution::SendEvent(const std::string& name, const std::optional<std::string>& value) {
    Write(name, {{"value", OrNull(value)}});
}

void LocalAttribution::SubscribeToImpressions() {
    // Dropping the earlier subscriptions first keeps a second call from logging each paid
    // impression twice.
    _impressions.clear();
    for (const AdFormat format : AdFormats) {
        _impressions.push_back(MediationSdk().EventsOf(format).RevenuePaid.Subscribe(
            [](const std::string& /*unitId*/, const AdInfo& ad) {
                Write("impression", {{"format", ad.format}, {"revenue", ad.revenue}});
            }));
    }
}

void LocalAttribution::SendImpression(const std::string& json) {
    EventLog::Current().Write("attribution/impression", json);
}

void LocalAttribution::RequestAttributionInfo(std::function<void(const AttributionInfo&)> answer) {
    // Runs inside the call, so whatever the callback touches must be ready before the request.
    answer(info);
}

void LocalAttribution::UpdateConversionValue(int value,
                                             const std::optional<std::string>& coarseValue) {
    Write("conversion_value", {{"value", value}, {"coarse_value", OrNull(coarseValue)}});
}

}  // namespace nightlark::sdk
