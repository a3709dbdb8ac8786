// The package's older settings asset, one flat list. `Settings` has replaced it: it can still be
// written as content, but nothing reads it.
#pragma once

#include <string>

#include "engine/scene/content.h"
#include "sdk/mediation/mediation_sdk.h"

namespace nightlark::vestory {

class VestorySettings final : public Asset {
public:
    bool neverSleep = false;
    int sleepTimeout = 300;  // seconds

    int firstInterFirstSessionCooldown = 90;  // seconds
    int interCooldown = 60;                   // seconds
    int appOpenAdsCooldown = 180;             // seconds in the background

    std::string mediationKey;
    std::string interstitialAndroidId;
    std::string interstitialAndroidAgeRestrictedId;
    std::string interstitialIosId;
    std::string interstitialIosAgeRestrictedId;
    std::string rewardedAndroidId;
    std::string rewardedAndroidAgeRestrictedId;
    std::string rewardedIosId;
    std::string rewardedIosAgeRestrictedId;
    std::string appOpenAndroidId;
    std::string appOpenAndroidAgeRestrictedId;
    std::string appOpenIosId;
    std::string appOpenIosAgeRestrictedId;
    std::string bannerAndroidId;
    std::string bannerAndroidAgeRestrictedId;
    std::string bannerIosId;
    std::string bannerIosAgeRestrictedId;

    Color bannerBackgroundColor{1, 1, 1, 0};
    bool adaptiveBanner = false;
    int bannerWidth = 320;  // points, when it is not adaptive
    sdk::BannerPosition bannerPosition = sdk::BannerPosition::BottomCenter;

    bool reportingEnabled = false;
    std::string reportingKey;
    bool attributionEnabled = false;
    std::string attributionKey;
    bool socialEnabled = false;
    std::string socialKey;
    bool cloudEnabled = false;
    std::string cloudKey;

    void Describe(Fields& fields) override;
};

}  // namespace nightlark::vestory
