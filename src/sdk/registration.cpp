/*
 * Ties the SDK interfaces to their local implementations. Each accessor returns the current
 * instance as its interface, so callers don't name the concrete class, and RegisterSdk adds the ad
 * component and the mediation module to the registry.
 */
#include "sdk/registration.h"

#include "engine/scene/registry.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/attribution/local_attribution.h"
#include "sdk/mediation/local_mediation.h"
#include "sdk/mediation/placeholder_ad.h"

namespace nightlark {

sdk::IAnalyticsSdk& sdk::AnalyticsSdk() {
    return LocalAnalytics::Current();
}

sdk::IAttributionSdk& sdk::AttributionSdk() {
    return LocalAttribution::Current();
}

sdk::IMediationSdk& sdk::MediationSdk() {
    return LocalMediation::Current();
}

void RegisterSdk(Registry& registry) {
    registry.AddComponents<sdk::PlaceholderAd>();
    registry.AddModule<sdk::LocalMediation>();
}

}  // namespace nightlark
