// The game's gatekeeper for ads: it decides whether one may show, and reports every step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/service.h"
#include "engine/base/event.h"
#include "monetization/ad_placement.h"
#include "vestory_master/ads/ad_subscription.h"

namespace nightlark {

class ITutorialService;

/// Bits of a mask.
enum class GameNoAdsReason { None = 0, TestBuild = 2 };

class IAdsService : public IService {
public:
    /// Called exactly once, inside the request or on a later frame, with whether the ad was shown
    /// or the reward earned. It may be empty, and it may outlive the scene that asked.
    using Callback = std::function<void(bool)>;

    Event<AdPlacement> InterstitialStarted;
    Event<AdPlacement> InterstitialFinished;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsAdShowing() const = 0;
    virtual bool AreForcedAdsDisabled() const = 0;
    virtual bool AreRewardedAdsDisabled() const = 0;

    virtual void Initialize() = 0;

    virtual void AddNoAdsReason(GameNoAdsReason reason) = 0;
    virtual void RemoveNoAdsReason(GameNoAdsReason reason) = 0;
    virtual bool HasNoAdsReason(GameNoAdsReason reason) const = 0;
    virtual bool HasAnyNoAdsReason() const = 0;

    /// With `useFallback`, an interstitial stands in when no rewarded ad is loaded.
    virtual void ShowRewarded(AdPlacement placement, Callback callback, bool useFallback) = 0;
    /// An interstitial that honours the cooldown.
    virtual void ShowTriggerInterstitial(AdPlacement placement, Callback callback) = 0;
    virtual void ShowForcedInterstitial(AdPlacement placement, Callback callback) = 0;
};

class AdsService final : public IAdsService {
public:
    /// Without a tutorial service, ads are allowed from the start.
    explicit AdsService(const ITutorialService* tutorialService)
        : _tutorialService(tutorialService) {}

    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    bool IsAdShowing() const override { return _isAdShowing; }
    bool AreForcedAdsDisabled() const override;
    bool AreRewardedAdsDisabled() const override;

    void Initialize() override;

    void AddNoAdsReason(GameNoAdsReason reason) override;
    void RemoveNoAdsReason(GameNoAdsReason reason) override;
    bool HasNoAdsReason(GameNoAdsReason reason) const override;
    bool HasAnyNoAdsReason() const override { return _noAdsReasons != 0; }

    void ShowRewarded(AdPlacement placement, Callback callback, bool useFallback) override;
    void ShowTriggerInterstitial(AdPlacement placement, Callback callback) override;
    void ShowForcedInterstitial(AdPlacement placement, Callback callback) override;

private:
    using ShowOperation = void (*)(Callback, const std::string&);

    /// Why no ad may show at all, or null.
    const char* BlockReason() const;
    /// Why this request cannot be served, or null.
    const char* RefusalReason(bool isReady) const;
    void ShowInterstitial(AdPlacement placement, Callback callback, ShowOperation show);
    void FinishInterstitial(AdPlacement placement, bool wasShown);
    void FinishRewarded(const std::string& id, bool isGranted);
    void OnAdStarted(const std::string& id);
    void OnAdError(const std::string& id, const std::string& message);

    const ITutorialService* _tutorialService;
    int _noAdsReasons = 0;
    bool _isInitialized = false;
    bool _isAdShowing = false;
    std::optional<std::string> _currentInterstitialPlacement;
    std::optional<std::string> _currentRewardedPlacement;
    std::vector<vestory::AdSubscription> _adsCallbacks;
};

}  // namespace nightlark
