// The ads' part of the package's settings.
#pragma once

#include <string>
#include <vector>

#include "sdk/mediation/mediation_sdk.h"
#include "vestory_master/ads/ad_type.h"

namespace nightlark {
class Fields;
}

namespace nightlark::vestory {

struct AdsSettings {
    struct MediationSettings {
        /// One format's ids. Only the two for Android are used.
        struct UnitId {
            std::string android;
            std::string androidAgeRestricted;
            std::string ios;
            std::string iosAgeRestricted;

            void Describe(Fields& fields);
        };

        /// Each is requested once the one before it has loaded.
        std::vector<AdType> autoLoad{AdType::Interstitial, AdType::Rewarded, AdType::AppOpen,
                                     AdType::Banner};
        std::string sdkKey;
        bool addVersionToPlacement = true;
        Color bannerBackgroundColor{1, 1, 1, 0};
        bool disableBannerAutoRefresh = false;
        bool adaptiveBanner = false;
        int bannerWidth = 320;  // points, when it is not adaptive
        sdk::BannerPosition bannerPosition = sdk::BannerPosition::BottomCenter;
        UnitId interstitialId;
        UnitId rewardedId;
        UnitId appOpenId;
        UnitId bannerId;

        void Describe(Fields& fields);
    };

    bool log = false;
    int firstInterFirstSessionCooldown = 90;  // seconds
    int interCooldown = 60;                   // seconds
    bool dropInterTimerAfterRewarded = true;
    int interCooldownAfterReward = 60;  // seconds
    /// Offline, the cross-promotion overlay stands in for an interstitial.
    bool fakeAdIfNotInterstitial = true;
    std::string adsDefaultPlacement = "placeholder";
    std::string bannerDefaultPlacement = "banner";
    bool appOpenAdsActive = false;
    int appOpenAdsCooldown = 180;  // seconds in the background
    std::string appOpenPlacement = "appopen";
    bool showBannerOnStart = true;
    bool neverSleep = false;
    int sleepTimeout = 300;       // seconds
    int pingNetworkCooldown = 5;  // seconds
    std::string pingUrl;
    MediationSettings mediation;

    void Describe(Fields& fields);
};

}  // namespace nightlark::vestory
