/*
 * Ties the ads settings to the keys that content uses for them, so that a `Fields` can fill the
 * members. `AdsSettings::Describe` takes the general switches, cooldowns and placements, and takes
 * `mediation` as one nested value with a `Describe` of its own; the unit ids nest inside that in
 * the same way. Content is written against the keys, so a member can be renamed freely, but a
 * changed key no longer matches existing content.
 */
#include "vestory_master/ads/ads_settings.h"

#include "engine/scene/fields.h"

namespace nightlark::vestory {

void AdsSettings::MediationSettings::UnitId::Describe(Fields& fields) {
    fields.Optional("android", android);
    fields.Optional("androidAgeRestricted", androidAgeRestricted);
    fields.Optional("ios", ios);
    fields.Optional("iosAgeRestricted", iosAgeRestricted);
}

void AdsSettings::MediationSettings::Describe(Fields& fields) {
    fields.Optional("autoLoad", autoLoad);
    fields.Optional("sdkKey", sdkKey);
    fields.Optional("addVersionToPlacement", addVersionToPlacement);
    fields.Optional("bannerBackgroundColor", bannerBackgroundColor);
    fields.Optional("disableBannerAutoRefresh", disableBannerAutoRefresh);
    fields.Optional("adaptiveBanner", adaptiveBanner);
    fields.Optional("bannerWidth", bannerWidth);
    fields.Optional("bannerPosition", bannerPosition);
    fields.Optional("interstitialId", interstitialId);
    fields.Optional("rewardedId", rewardedId);
    fields.Optional("appOpenId", appOpenId);
    fields.Optional("bannerId", bannerId);
}

void AdsSettings::Describe(Fields& fields) {
    fields.Optional("log", log);
    fields.Optional("firstInterFirstSessionCooldown", firstInterFirstSessionCooldown);
    fields.Optional("interCooldown", interCooldown);
    fields.Optional("dropInterTimerAfterRewarded", dropInterTimerAfterRewarded);
    fields.Optional("interCooldownAfterReward", interCooldownAfterReward);
    fields.Optional("fakeAdIfNotInterstitial", fakeAdIfNotInterstitial);
    fields.Optional("adsDefaultPlacement", adsDefaultPlacement);
    fields.Optional("bannerDefaultPlacement", bannerDefaultPlacement);
    fields.Optional("appOpenAdsActive", appOpenAdsActive);
    fields.Optional("appOpenAdsCooldown", appOpenAdsCooldown);
    fields.Optional("appOpenPlacement", appOpenPlacement);
    fields.Optional("showBannerOnStart", showBannerOnStart);
    fields.Optional("neverSleep", neverSleep);
    fields.Optional("sleepTimeout", sleepTimeout);
    fields.Optional("pingNetworkCooldown", pingNetworkCooldown);
    // The one key in these settings that content must give. `pingUrl` starts out as an empty
    // string.
    fields.Required("pingUrl", pingUrl);
    fields.Optional("mediation", mediation);
    // Has to come after the field is read, since the comparison is made on the spot. The initial 5
    // passes; 0 or a negative number from content fails.
    fields.Check(pingNetworkCooldown > 0, "pingNetworkCooldown is above 0");
}

}  // namespace nightlark::vestory
