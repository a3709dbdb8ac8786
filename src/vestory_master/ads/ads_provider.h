// Where the ads facade gets its ads.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "vestory_master/ads/ad_revenue_data.h"
#include "vestory_master/ads/ads_settings.h"

namespace nightlark::vestory {

// Either may be empty.
using AdAction = std::function<void()>;
using AdResultCallback = std::function<void(bool)>;

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

/// The texts of its events are the placement, as the caller gave it, and an error's message.
class IAdsProvider {
public:
    Event<> OnInitialized;
    Event<AdType, const AdRevenueData&> OnAdRevenue;
    Event<AdType, const std::string&> OnAdStarted;
    /// An interstitial was closed, a reward was earned, or an app-open show ended in any way.
    Event<AdType, const std::string&> OnAdCompleted;
    /// An ad failed to display.
    Event<AdType, const std::string&, const std::string&> OnAdError;
    Event<AdType> OnAdLoaded;
    Event<const std::string&> OnLocalAdCompleted;
    Event<bool> OnBannerState;
    /// A show was requested while the ad was not ready.
    Event<AdType, const std::string&> OnAdRequestFailed;

    virtual ~IAdsProvider() = default;

    virtual bool IsInitialized() const = 0;
    /// The settings outlive the provider.
    virtual void Initialize(const AdsSettings& settings) = 0;
    /// `onComplete` runs once the ad is ready; never if the SDK is not, or the type has no id.
    virtual void LoadAd(AdType type, AdAction onComplete) = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    /// In pixels divided by `scaleFactor`.
    virtual Rect GetBannerRect(float scaleFactor, float marginTop, float marginSides,
                               float marginBottom) const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowAppOpen(AdAction onComplete, const std::string& placement) = 0;
    virtual void ShowInterstitial(AdResultCallback callback, const std::string& placement) = 0;
    virtual void ShowRewarded(AdResultCallback callback, const std::string& placement) = 0;
    /// The offline overlay.
    virtual void ShowLocalAd(AdAction onComplete, const std::string& placement) = 0;
    virtual void SetAgeRestriction(bool isAgeRestriction) = 0;
    /// Once a frame. The results of shows are delivered here.
    virtual void Update() = 0;
};

}  // namespace nightlark::vestory
