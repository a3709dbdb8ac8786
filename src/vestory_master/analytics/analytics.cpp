/*
 * Keeps the settings and the providers in one per-application state and passes each event to the
 * providers that may have it. `Initialize` makes and starts the providers, then subscribes to the
 * ads facade, so that ad revenue and, if the settings ask for it, ad shows turn into events
 * without the ads code knowing about analytics. Sending goes through `ForEachReceiver`, which
 * applies the masks. Logging has a mask of its own, independent of which providers are enabled.
 */
#include "vestory_master/analytics/analytics.h"

#include <set>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/scene/application.h"
#include "vestory_master/ads/ads.h"
#include "vestory_master/analytics/attribution_analytics.h"
#include "vestory_master/analytics/inert_analytics.h"
#include "vestory_master/analytics/reporting_analytics.h"
#include "vestory_master/analytics/usd_currency.h"

namespace nightlark::vestory {
namespace {

using enum AnalyticsProviderType;

constexpr const char* AdRevenueEvent = "ad_impression";
// Banners are left out, so they cause no started, failed, error, loaded or show events. Their
// revenue is still sent, because that handler ignores the type.
constexpr AdType TrackedAdTypes = AdType::Interstitial | AdType::Rewarded | AdType::AppOpen;

/// A completed ad is reported under every name whose set holds its type.
constexpr std::pair<const char*, AdType> ShowEvents[] = {
    {"appopen_show", AdType::AppOpen},
    {"reward_show", AdType::Rewarded},
    {"inter_show", AdType::Interstitial},
    {"IA_show", AdType::Interstitial | AdType::AppOpen},
    {"IR_show", AdType::Interstitial | AdType::Rewarded},
    {"IRA_show", TrackedAdTypes},
};

// The map is ordered by the enum's values, so providers are started and served as Reporting (1),
// Social (2), Cloud (4), Attribution (8).
struct Facade {
    AnalyticsSettings settings;
    std::map<AnalyticsProviderType, std::unique_ptr<IAnalyticsProvider>> providers;
};

Facade& Self() {
    return PerApplication<Facade>();
}

// A provider must pass both masks. With Reporting and Attribution enabled (1 + 8 = 9) and a call
// for Reporting and Cloud (1 + 4 = 5), Reporting alone receives. A disabled provider is still in
// the map, and is skipped here.
void ForEachReceiver(AnalyticsProviderType mask, auto&& send) {
    for (const auto& [type, provider] : Self().providers) {
        if (Analytics::IsEnabled(type) && IsWithin(type, mask)) {
            send(*provider);
        }
    }
}

// Expects a single type; a combination such as `TrackedAdTypes` matches no case and throws.
std::string WordFor(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "inter";
        case AdType::Rewarded:
            return "reward";
        case AdType::Banner:
            return "banner";
        case AdType::AppOpen:
            return "appopen";
    }
    throw std::invalid_argument("Unknown ad type: type");
}

// Sends one pair, with the ad's word as the key: a rewarded ad at placement "shop" gives
// {"reward": "shop"}. The type is checked first, so untracked types never reach `WordFor`.
void SendAdEvent(const std::string& eventName, AdType type, const std::string& value) {
    if (IsWithin(type, TrackedAdTypes)) {
        Analytics::SendEvent(Reporting, eventName, EventValues{{WordFor(type), value}});
    }
}

void FollowAdShows(IAdsProvider& ads) {
    ads.OnAdStarted.SubscribeForever(
        [](AdType type, auto& placement) { SendAdEvent("ad_started", type, placement); });
    ads.OnAdRequestFailed.SubscribeForever(
        [](AdType type, auto& placement) { SendAdEvent("ad_request_failed", type, placement); });
    // The value here is the error message, where the two events above carry the placement.
    ads.OnAdError.SubscribeForever([](AdType type, auto& /*placement*/, auto& message) {
        SendAdEvent("ad_error", type, message);
    });
    // One ad can send several events. A rewarded one sends reward_show, IR_show and IRA_show; an
    // interstitial sends inter_show, IA_show, IR_show and IRA_show.
    ads.OnAdCompleted.SubscribeForever([](AdType type, auto& placement) {
        for (const auto& [eventName, types] : ShowEvents) {
            if (IsWithin(type, types)) {
                Analytics::SendEvent(Reporting, eventName, placement);
            }
        }
    });
    ads.OnLocalAdCompleted.SubscribeForever(
        [](auto& placement) { Analytics::SendEvent(Reporting, "local_show", placement); });
    ads.OnAdLoaded.SubscribeForever([](AdType type) {
        if (IsWithin(type, TrackedAdTypes)) {
            Analytics::SendEvent(Reporting, "ad_loaded", WordFor(type));
        }
    });
}

}  // namespace

void Analytics::Initialize(const AnalyticsSettings& settings) {
    Facade& self = Self();
    // Must precede the providers' `Initialize`: the attribution provider asks `IsEnabled` there,
    // which reads this copy.
    self.settings = settings;
    UsdCurrency::Initialize(settings.usdRateUris);

    self.providers[Reporting] = std::make_unique<ReportingAnalytics>();
    self.providers[Social] = std::make_unique<SocialAnalytics>();
    self.providers[Cloud] = std::make_unique<CloudAnalytics>();
    self.providers[Attribution] = std::make_unique<AttributionAnalytics>();
    // Starts them after all have been made, so that one provider can look up another through
    // `Provider`, as the attribution provider does with Reporting.
    for (const auto& [type, provider] : self.providers) {
        provider->Initialize(self.settings);
    }

    Ads::Provider().OnAdRevenue.SubscribeForever([](AdType /*type*/, const AdRevenueData& revenue) {
        SendAdRevenue(Self().settings.adRevenueReceivers, AdRevenueEvent, revenue);
    });
    if (settings.sendAdShowEventsToReporting) {
        FollowAdShows(Ads::Provider());
    }
    // Comes last because sending walks the provider map, and before the map is filled the event
    // would reach nobody.
    if (settings.sendSessionEventToReporting) {
        SendEvent(Reporting, "new_session");
    }
}

// Returns the provider even if it is disabled. Before `Initialize`, or for a mask of several
// types, `at` throws `std::out_of_range`.
IAnalyticsProvider& Analytics::Provider(AnalyticsProviderType type) {
    return *Self().providers.at(type);
}

bool Analytics::IsEnabled(AnalyticsProviderType type) {
    return IsWithin(type, Self().settings.enabledProviders);
}

bool Analytics::IsLogged(AnalyticsProviderType type) {
    return IsWithin(type, Self().settings.loggedProviders);
}

void Analytics::SendEvent(AnalyticsProviderType providers, const std::string& eventName) {
    ForEachReceiver(providers, [&](auto& provider) { provider.SendEvent(eventName); });
}

void Analytics::SendEvent(AnalyticsProviderType providers, const std::string& eventName,
                          const std::string& value) {
    ForEachReceiver(providers, [&](auto& provider) { provider.SendEvent(eventName, value); });
}

void Analytics::SendEvent(AnalyticsProviderType providers, const std::string& eventName,
                          const EventValues& values) {
    // The whole list is checked before anything is sent, so a repeated key reaches no provider at
    // all. The set holds views into `values`, which outlives it.
    std::set<std::string_view> keys;
    for (const auto& [key, value] : values) {
        if (!keys.insert(key).second) {
            throw std::invalid_argument("Repeated key: " + key);
        }
    }
    ForEachReceiver(providers, [&](auto& provider) { provider.SendEvent(eventName, values); });
}

void Analytics::SendAdRevenue(AnalyticsProviderType providers, const std::string& eventName,
                              const AdRevenueData& revenue) {
    ForEachReceiver(providers, [&](auto& provider) { provider.SendAdRevenue(eventName, revenue); });
}

void Analytics::Log(std::string_view message, AnalyticsProviderType type) {
    if (IsLogged(type)) {
        // The qualification is needed: inside this class a plain `Log` means the method.
        nightlark::Log::Info("[Analytics] [{}] {}", EnumName(type), message);
    }
}

void Analytics::LogError(std::string_view message, AnalyticsProviderType type) {
    if (IsLogged(type)) {
        nightlark::Log::Error("[Analytics] [{}] {}", EnumName(type), message);
    }
}

}  // namespace nightlark::vestory
