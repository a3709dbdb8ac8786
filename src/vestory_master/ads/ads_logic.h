// Every decision of the ads facade.
#pragma once

#include "vestory_master/ads/ads_provider.h"
#include "vestory_master/ads/ads_state.h"

namespace nightlark::vestory {

/// It has no state of its own: it is a view of three things that outlive it and all its copies.
class AdsLogic {
public:
    static constexpr std::string_view FirstOpenKey = "FIRST_OPEN";
    static constexpr std::string_view AgeRestrictionKey = "AGE_RESTRICTION";

    AdsLogic(const AdsSettings& settings, AdsState& state, IAdsProvider& provider)
        : _settings(settings), _state(state), _provider(provider) {}

    /// Builds the state and starts the provider.
    void Initialize() const;
    /// Loads the settings' types one after another, from this entry on.
    void Preload(std::size_t entry = 0) const;

    bool IsAdReady(AdType type) const;
    float InterstitialCooldownRemainder() const;
    void ShowInterstitial(AdResultCallback callback, const std::string& placement) const;
    void ShowInterstitialWithoutCooldown(AdResultCallback callback,
                                         const std::string& placement) const;
    void ShowRewarded(AdResultCallback callback, const std::string& placement) const;
    void ShowRewardedWithFallback(AdResultCallback callback, const std::string& placement) const;
    void ShowBanner(const std::string& placement) const;
    void HideBanner() const;
    void ShowAppOpen() const;

    void AddNoAdsReasons(int reasons) const;
    void RemoveNoAdsReasons(int reasons) const;
    void SetAgeRestriction(bool isAgeRestricted) const;

    void OnPause(bool paused) const;
    void OnUpdate() const;
    void OnAdCompleted(AdType type) const;

    void Log(std::string_view message) const;

private:
    bool AreAdsSuppressed() const { return _state.skipModeActive || _state.NoAdsActive(); }
    bool IsOverlayDue() const;
    const std::string& OrDefault(const std::string& placement) const;
    void LogWithState(std::string_view message) const;
    void RestartCooldown(int seconds) const;
    AdResultCallback InterstitialCompletion(AdResultCallback callback) const;
    AdResultCallback RewardedCompletion(AdResultCallback callback) const;

    const AdsSettings& _settings;
    AdsState& _state;
    IAdsProvider& _provider;
};

}  // namespace nightlark::vestory
