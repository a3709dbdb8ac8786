// The facade through which everything else reaches advertising. `AdsLogic` makes its decisions.
#pragma once

#include <memory>

#include "vestory_master/ads/ad_subscription.h"
#include "vestory_master/ads/ads_provider.h"

namespace nightlark::vestory {

/// A request's callback runs exactly once, either inside the request or on a later frame.
class Ads {
public:
    using PlacementCallback = std::function<void(const std::string& placement)>;
    using ErrorCallback =
        std::function<void(const std::string& placement, const std::string& message)>;
    using RevenueCallback = std::function<void(const AdRevenueData&)>;

    /// Once, from the package's start-up. Until then no ad is ready.
    static void Initialize(const AdsSettings& settings);

    static IAdsProvider& Provider();
    static void SetProvider(std::unique_ptr<IAdsProvider> provider);

    static AdSubscription AddStartedCallback(AdType types, const PlacementCallback& callback);
    static AdSubscription AddCompletedCallback(AdType types, const PlacementCallback& callback);
    static AdSubscription AddErrorCallback(AdType types, const ErrorCallback& callback);
    static AdSubscription AddRevenueCallback(AdType types, const RevenueCallback& callback);
    // Each takes what its `Add` answered. The callback stays registered for its other types.
    static void RemoveStartedCallback(AdType types, AdSubscription& callback);
    static void RemoveCompletedCallback(AdType types, AdSubscription& callback);
    static void RemoveErrorCallback(AdType types, AdSubscription& callback);
    static void RemoveRevenueCallback(AdType types, AdSubscription& callback);
    static Event<bool>& OnBannerState();

    static bool IsAdReady(AdType type);
    static void ShowInterstitial(AdResultCallback callback, const std::string& placement);
    static void ShowInterstitialWithoutCooldown(AdResultCallback callback,
                                                const std::string& placement);
    static void ShowRewarded(AdResultCallback callback, const std::string& placement);
    /// An interstitial stands in when no rewarded ad is ready.
    static void ShowRewardedWithFallback(AdResultCallback callback, const std::string& placement);
    static void ShowBanner(const std::string& placement);
    static void HideBanner();
    /// Whether it is wanted; it may not have loaded yet.
    static bool IsBannerShown();
    static void ShowAppOpen();

    static void SetAgeRestriction(bool isAgeRestricted);
    static void SetRewardsFallbackMode(bool fallsBack);
    static void SetSkipMode(bool skips);
    static void SkipNextAppOpen();
    static void SetAppOpenEnabled(bool enabled);
    static void SetFakeAdIfNotInterstitial(bool enabled);
    static void SetInterCooldownAfterReward(int seconds);

    // The reasons are bits of the caller's choosing.
    static void AddNoAdsReasons(int reasons);
    static void RemoveNoAdsReasons(int reasons);
    /// Any of these.
    static bool HasNoAdsReasons(int reasons);
    static bool HasAnyNoAdsReason();

    static void ResetInterstitialCooldown();
    static float GetInterstitialCooldownRemainder();
    static void UpdateCurrentInterCooldowns(float firstInterFirstSession, float other);

    /// Written only when the settings ask for it.
    static void Log(std::string_view message);
};

}  // namespace nightlark::vestory
