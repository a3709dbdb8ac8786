/*
 * Ties the analytics settings to their content keys. The three provider sets go through
 * `OptionalMask`, which turns a list of names into a mask; the other members are handed to
 * `Fields` directly, with the reporting and attribution parts nested under keys of their own.
 */
#include "vestory_master/analytics/analytics_settings.h"

#include "engine/scene/fields.h"

namespace nightlark::vestory {
namespace {

// A missing key leaves the mask as it was, while an empty list sets it to `None`, which switches
// every provider off for that purpose. ["Reporting", "Cloud"] gives 0 | 1 | 4 = 5, and a repeated
// name changes nothing.
void OptionalMask(Fields& fields, std::string_view key, AnalyticsProviderType& mask) {
    if (const std::optional<Field> names = fields.Take(key)) {
        // The masks for enabled providers and revenue receivers start as `All`; without this
        // reset, adding names to them could never narrow the set.
        mask = AnalyticsProviderType::None;
        for (const Field& name : names->Items()) {
            mask = mask | name.As<AnalyticsProviderType>();
        }
    }
}

}  // namespace

void AnalyticsSettings::ReportingSettings::Describe(Fields& fields) {
    fields.Optional("apiKey", apiKey);
    fields.Optional("crashReporting", crashReporting);
    fields.Optional("sessionTimeout", sessionTimeout);
    fields.Optional("locationTracking", locationTracking);
    fields.Optional("dataSendingEnabled", dataSendingEnabled);
    fields.Optional("revenueAutoTrackingEnabled", revenueAutoTrackingEnabled);
}

void AnalyticsSettings::AttributionSettings::Describe(Fields& fields) {
    fields.Optional("apiKeyAndroid", apiKeyAndroid);
    fields.Optional("storeType", storeType);
    fields.Optional("impressionsMethodType", impressionsMethodType);
    fields.Optional("importAttributionToReporting", importAttributionToReporting);
    fields.Optional("optInOutUsingCMP", optInOutUsingCMP);
    fields.Optional("apiKeyIos", apiKeyIos);
    fields.Optional("requestATT", requestATT);
    fields.Optional("sendSKAD", sendSKAD);
    fields.Optional("applyJava11CompatibilityPatch", applyJava11CompatibilityPatch);
}

void AnalyticsSettings::Describe(Fields& fields) {
    OptionalMask(fields, "enabledProviders", enabledProviders);
    OptionalMask(fields, "loggedProviders", loggedProviders);
    OptionalMask(fields, "adRevenueReceivers", adRevenueReceivers);
    fields.Optional("sendAdShowEventsToReporting", sendAdShowEventsToReporting);
    fields.Optional("sendSessionEventToReporting", sendSessionEventToReporting);
    // The one required key here; the list starts out empty.
    fields.Required("usdRateUris", usdRateUris);
    fields.Optional("reporting", reporting);
    fields.Optional("attribution", attribution);
}

}  // namespace nightlark::vestory
