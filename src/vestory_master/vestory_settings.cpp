/*
 * Names the fields of the asset one by one under keys equal to the member names. All of them are
 * optional, unlike in `Settings`, where the ads and analytics parts are required.
 */
#include "vestory_master/vestory_settings.h"

namespace nightlark::vestory {

void VestorySettings::Describe(Fields& fields) {
    // The quoted keys are the content format. Renaming a member is harmless as long as its key
    // stays, while a changed key no longer matches content written before.
    fields.Optional("neverSleep", neverSleep);
    fields.Optional("sleepTimeout", sleepTimeout);

    fields.Optional("firstInterFirstSessionCooldown", firstInterFirstSessionCooldown);
    fields.Optional("interCooldown", interCooldown);
    fields.Optional("appOpenAdsCooldown", appOpenAdsCooldown);

    fields.Optional("mediationKey", mediationKey);
    // The ids come in fours for a format: Android and iOS, and for both an age-restricted twin. A
    // new format needs all four here and in the header, 16 ids being listed now.
    fields.Optional("interstitialAndroidId", interstitialAndroidId);
    fields.Optional("interstitialAndroidAgeRestrictedId", interstitialAndroidAgeRestrictedId);
    fields.Optional("interstitialIosId", interstitialIosId);
    fields.Optional("interstitialIosAgeRestrictedId", interstitialIosAgeRestrictedId);
    fields.Optional("rewardedAndroidId", rewardedAndroidId);
    fields.Optional("rewardedAndroidAgeRestrictedId", rewardedAndroidAgeRestrictedId);
    fields.Optional("rewardedIosId", rewardedIosId);
    fields.Optional("rewardedIosAgeRestrictedId", rewardedIosAgeRestrictedId);
    fields.Optional("appOpenAndroidId", appOpenAndroidId);
    fields.Optional("appOpenAndroidAgeRestrictedId", appOpenAndroidAgeRestrictedId);
    fields.Optional("appOpenIosId", appOpenIosId);
    fields.Optional("appOpenIosAgeRestrictedId", appOpenIosAgeRestrictedId);
    fields.Optional("bannerAndroidId", bannerAndroidId);
    fields.Optional("bannerAndroidAgeRestrictedId", bannerAndroidAgeRestrictedId);
    fields.Optional("bannerIosId", bannerIosId);
    fields.Optional("bannerIosAgeRestrictedId", bannerIosAgeRestrictedId);

    fields.Optional("bannerBackgroundColor", bannerBackgroundColor);
    fields.Optional("adaptiveBanner", adaptiveBanner);
    fields.Optional("bannerWidth", bannerWidth);
    fields.Optional("bannerPosition", bannerPosition);

    // A switch and its key are described separately, so content may give one without the other.
    fields.Optional("reportingEnabled", reportingEnabled);
    fields.Optional("reportingKey", reportingKey);
    fields.Optional("attributionEnabled", attributionEnabled);
    fields.Optional("attributionKey", attributionKey);
    fields.Optional("socialEnabled", socialEnabled);
    fields.Optional("socialKey", socialKey);
    fields.Optional("cloudEnabled", cloudEnabled);
    fields.Optional("cloudKey", cloudKey);
}

}  // namespace nightlark::vestory
