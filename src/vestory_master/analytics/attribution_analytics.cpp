/*
 * Sends events, ad revenue and paid impressions to the attribution SDK, and carries the
 * attribution it reports over to the reporting side. `Initialize` waits for the mediation SDK,
 * whose event leads to `Connect` and on to `OnConnected`, which sets up impressions, starts the
 * import and sends what was postponed. Until then `TrySendEvent` queues events. `Connect` runs
 * again whenever the application regains focus, so the steps below it have to bear repeating.
 */
#include "vestory_master/analytics/attribution_analytics.h"

#include "sdk/analytics/analytics_sdk.h"
#include "sdk/mediation/mediation_sdk.h"
#include "vestory_master/analytics/analytics.h"
#include "vestory_master/utilities/save.h"

namespace nightlark::vestory {
namespace {

using enum AnalyticsProviderType;

// The key's presence in the save marks an installation as already counted. Under another name,
// existing installations would report new_install again.
constexpr std::string_view InstalledKey = "Installed";

// Handles paid impressions when the settings choose the `Json` method.
void OnAdRevenuePaidEvent(const std::string& /*unitId*/, const sdk::AdInfo& ad) {
    const Json impression = Json::Members{{"creative_id", ad.creativeIdentifier},
                                          {"placement", ad.placement},
                                          {"format", ad.format},
                                          {"country", sdk::MediationSdk().CountryCode()},
                                          {"ad_revenue_currency", "USD"},
                                          {"network_placement", ad.networkPlacement},
                                          {"revenue_precision", ad.revenuePrecision},
                                          {"ad_unit_id", ad.adUnitIdentifier},
                                          {"revenue", ad.revenue},
                                          {"network_name", ad.networkName}};
    sdk::AttributionSdk().SendImpression(impression.Dump());
}

// An install without an "ad_network" entry counts as organic; otherwise that entry is sent as the
// event's single pair.
void ReportInstall(const sdk::AttributionInfo& info) {
    if (const auto network = info.find("ad_network"); network != info.end()) {
        Analytics::SendEvent(Reporting, "new_install", EventValues{*network});
    } else {
        Analytics::SendEvent(Reporting, "new_install", "organic");
    }
}

}  // namespace

bool AttributionAnalytics::Enabled() const {
    return Analytics::IsEnabled(Attribution);
}

void AttributionAnalytics::Initialize(const AnalyticsSettings& settings) {
    // When the provider is disabled nothing is subscribed, and `_settings` is not filled in.
    if (Enabled()) {
        _settings = settings.attribution;
        _mediationReady = sdk::MediationSdk().Initialized.Subscribe([this] { Connect(); });
    }
}

void AttributionAnalytics::SendEvent(const std::string& eventName) {
    // The strings are captured by copy because the action may run long after the caller's own are
    // gone.
    TrySendEvent([eventName] { sdk::AttributionSdk().SendEvent(eventName, std::nullopt); });
}

void AttributionAnalytics::SendEvent(const std::string& eventName, const std::string& value) {
    TrySendEvent([eventName, value] { sdk::AttributionSdk().SendEvent(eventName, value); });
}

// Nothing is sent or queued, and the error is written only if Attribution is among the logged
// providers.
void AttributionAnalytics::SendEvent(const std::string& /*eventName*/,
                                     const EventValues& /*values*/) {
    Analytics::LogError("Attribution can't send event with values!", Attribution);
}

// Unlike `SendEvent`, this does not queue: revenue that arrives before the connection is dropped.
void AttributionAnalytics::SendAdRevenue(const std::string& eventName,
                                         const AdRevenueData& revenue) {
    if (_isInitialized) {
        sdk::AttributionSdk().SendEvent(eventName, revenue.AmountText());
    }
}

void AttributionAnalytics::OnAppFocusChanged(bool hasFocus) {
    if (hasFocus) {
        Connect();
    }
}

void AttributionAnalytics::Connect() {
    if (!Enabled()) {
        return;
    }
    // `emplace` destroys the object left by an earlier `Connect` before it makes the new one.
    _conversionValues.emplace(sdk::AttributionSdk());
    sdk::AttributionSdk().Connect({.apiKey = _settings.apiKeyAndroid,
                                   .debugLogs = Analytics::IsLogged(Attribution),
                                   .followsConsentPlatform = _settings.optInOutUsingCMP,
                                   .storeType = _settings.storeType});
    OnConnected();
}

void AttributionAnalytics::OnConnected() {
    using Method = AnalyticsSettings::AttributionSettings::ImpressionsMethod;
    if (_settings.impressionsMethodType == Method::Json) {
        SubscribeJsonImpressions();
    } else if (_settings.impressionsMethodType == Method::Subscribe) {
        sdk::AttributionSdk().SubscribeToImpressions();
    }
    if (_settings.importAttributionToReporting) {
        ImportAttributionToReporting();
    }

    // Set before the event and the loop, so that whatever a subscriber sends in response goes
    // straight to the SDK and not into the queue.
    _isInitialized = true;
    OnInitialized.Raise();
    while (!_postponedActions.empty()) {
        // Each action is taken off the queue before it runs, oldest first, so one that throws is
        // not sent again by the next `Connect`.
        const std::function<void()> send = std::move(_postponedActions.front());
        _postponedActions.pop_front();
        send();
    }
}

void AttributionAnalytics::TrySendEvent(std::function<void()> send) {
    if (!Enabled()) {
        return;
    }
    if (_isInitialized) {
        send();
    } else {
        _postponedActions.push_back(std::move(send));
    }
}

void AttributionAnalytics::SubscribeJsonImpressions() {
    // Each `Connect` can come through here. If the list only grew, one paid impression would be
    // sent several times.
    _impressions.clear();
    for (const sdk::AdFormat format : sdk::AdFormats) {
        _impressions.push_back(
            sdk::MediationSdk().EventsOf(format).RevenuePaid.Subscribe(OnAdRevenuePaidEvent));
    }
}

void AttributionAnalytics::ImportAttributionToReporting() {
    IAnalyticsProvider& reporting = Analytics::Provider(Reporting);
    // Reporting may become ready before or after this point: the subscription covers the later
    // case and the check below the earlier one.
    _reportingReady = reporting.OnInitialized.Subscribe([this] { Import(); });
    if (reporting.IsInitialized()) {
        Import();
    }
}

void AttributionAnalytics::Import() {
    // One import per connection is enough, so a later raise of the event must not start another.
    _reportingReady.Cancel();
    const bool isFirstInstall = !Save::HasKey(InstalledKey);
    // The mark is saved before the answer arrives, so an import started meanwhile does not count
    // as the first. The callback uses the captured flag because by then the key exists.
    if (isFirstInstall) {
        Save::SetInt(InstalledKey, 1);
    }
    sdk::AttributionSdk().RequestAttributionInfo(
        [isFirstInstall](const sdk::AttributionInfo& info) {
            // Passed on after every import, while new_install is reported for the first alone.
            sdk::AnalyticsSdk().ReportExternalAttribution(info);
            if (isFirstInstall) {
                ReportInstall(info);
            }
        });
}

}  // namespace nightlark::vestory
