/*
 * Decides whether an ad request is shown, replaced by another kind of ad or refused, from the
 * settings, the shared state and what the provider has ready. Results of interstitials and
 * rewarded ads pass through wrappers that update the state before the caller's callback runs.
 * Cooldowns compare times stored in the state, so `OnUpdate` must keep running for them to expire.
 * The methods are const but still change the state and the provider, through references.
 */
#include "vestory_master/ads/ads_logic.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "vestory_master/utilities/network.h"
#include "vestory_master/utilities/save.h"

namespace nightlark::vestory {
namespace {

float Clock() {
    return static_cast<float>(Time::Real());
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AdsLogic::Initialize() const {
    const bool isFirstSession = !Save::HasKey(FirstOpenKey);
    const float now = Clock();
    // Replaces the whole state: fields not named here return to their defaults, so modes and
    // no-ads reasons belong after this call. Starting `lastInterstitialTime` at now makes the
    // first interstitial wait a full cooldown.
    _state = {.firstInterFirstSession = isFirstSession,
              .lastInterstitialTime = now,
              .lastPausedTime = now,
              .internetReachable = CurrentDevice().IsInternetReachable(),
              .time = now,
              .interstitialCooldown =
                  static_cast<float>(isFirstSession ? _settings.firstInterFirstSessionCooldown
                                                    : _settings.interCooldown),
              .showBanner = _settings.showBannerOnStart};
    // Written after the check above, so later starts no longer count as the first session.
    if (isFirstSession) {
        Save::SetInt(FirstOpenKey, 1);
    }

    _provider.Initialize(_settings);
    // The saved choice is applied again at each start; with nothing saved, it is unrestricted.
    _provider.SetAgeRestriction(Save::GetInt(AgeRestrictionKey, 0) == 1);
    CurrentDevice().SetSleepTimeout(_settings.neverSleep ? std::nullopt
                                                         : std::optional(_settings.sleepTimeout));
}

void AdsLogic::Preload(std::size_t entry) const {
    if (entry >= _settings.mediation.autoLoad.size()) {
        return;
    }
    const AdType type = _settings.mediation.autoLoad[entry];
    // The next load starts from this one's completion, so a load that never completes ends the
    // chain. With two entries, 0 starts 1, and 1 calls `Preload(2)`, which returns.
    _provider.LoadAd(type, [*this, type, entry] {
        Log(fmt::format("[Ads] {} loaded!", EnumName(type)));
        // Checked when the load ends, since the banner may have been hidden or ads suppressed
        // meanwhile.
        if (type == AdType::Banner && _state.showBanner && !AreAdsSuppressed()) {
            _provider.ShowBanner({});
        }
        Preload(entry + 1);
    });
    Log(fmt::format("[Ads] {} loading...", EnumName(type)));
}

bool AdsLogic::IsAdReady(AdType type) const {
    if (type == AdType::Rewarded) {
        // In fallback mode an interstitial counts, because `ShowRewardedWithFallback` can show it
        // in place of a rewarded ad.
        return _provider.IsAdReady(type) ||
               (_state.allRewardsFallback &&
                (_state.skipModeActive || _provider.IsAdReady(AdType::Interstitial)));
    }
    if (type == AdType::Interstitial) {
        // The cooldown comes first, so it holds back the offline overlay and skip mode too.
        if (InterstitialCooldownRemainder() > 0) {
            return false;
        }
        if (IsOverlayDue()) {
            return true;
        }
    }
    return _state.skipModeActive || _provider.IsAdReady(type);
}

float AdsLogic::InterstitialCooldownRemainder() const {
    // With a cooldown of 30 started at 100, 18 seconds remain at 112, and from 130 on the answer
    // is 0.
    return std::max(0.0f,
                    _state.interstitialCooldown - (_state.time - _state.lastInterstitialTime));
}

void AdsLogic::ShowInterstitial(AdResultCallback callback, const std::string& placement) const {
    LogWithState("Show inter");
    if (InterstitialCooldownRemainder() > 0) {
        // Answers without the completion wrapper, so a refused request doesn't restart the wait.
        CallIfSet(callback, false);
        return;
    }
    ShowInterstitialWithoutCooldown(std::move(callback), placement);
}

void AdsLogic::ShowInterstitialWithoutCooldown(AdResultCallback callback,
                                               const std::string& placement) const {
    LogWithState("Show inter w/o cooldown");
    const AdResultCallback complete = InterstitialCompletion(std::move(callback));
    // Suppressed ads answer true, so the caller goes on as if one had been shown, and the cooldown
    // restarts as well. The overlay comes after a ready interstitial, which is preferred even
    // offline.
    if (AreAdsSuppressed()) {
        complete(true);
    } else if (_provider.IsAdReady(AdType::Interstitial)) {
        _provider.ShowInterstitial(complete, OrDefault(placement));
    } else if (IsOverlayDue()) {
        _provider.ShowLocalAd([complete] { complete(true); }, OrDefault(placement));
    } else {
        complete(false);
    }
}

void AdsLogic::ShowRewarded(AdResultCallback callback, const std::string& placement) const {
    LogWithState("Show reward");
    if (_state.allRewardsFallback) {
        ShowRewardedWithFallback(std::move(callback), placement);
    } else if (_state.skipModeActive) {
        CallIfSet(callback, true);
    } else if (_provider.IsAdReady(AdType::Rewarded)) {
        // Set before the show, because the ad itself may pause the application. Without it, coming
        // back from a long ad could open an app-open ad on top.
        _state.pausedByAppOpenOrReward = true;
        _provider.ShowRewarded(RewardedCompletion(std::move(callback)), OrDefault(placement));
    } else {
        CallIfSet(callback, false);
    }
}

void AdsLogic::ShowRewardedWithFallback(AdResultCallback callback,
                                        const std::string& placement) const {
    LogWithState("Show reward with fallback");
    if (_state.skipModeActive) {
        CallIfSet(callback, true);
        return;
    }
    const AdResultCallback complete = RewardedCompletion(std::move(callback));
    if (_provider.IsAdReady(AdType::Rewarded)) {
        _state.pausedByAppOpenOrReward = true;
        _provider.ShowRewarded(complete, OrDefault(placement));
    } else if (_provider.IsAdReady(AdType::Interstitial)) {
        // The rewarded wrapper stays in use, so a shown interstitial counts as an earned reward,
        // and the cooldown follows the rule for rewards.
        _provider.ShowInterstitial(complete, OrDefault(placement));
    } else {
        complete(false);
    }
}

void AdsLogic::ShowBanner(const std::string& placement) const {
    // A suppressed request isn't remembered, so lifting the suppression doesn't bring this banner
    // up.
    if (AreAdsSuppressed()) {
        return;
    }
    _state.showBanner = true;
    const std::string place = placement.empty() ? _settings.bannerDefaultPlacement : placement;
    if (_provider.IsAdReady(AdType::Banner)) {
        _provider.ShowBanner(place);
        return;
    }
    _provider.LoadAd(AdType::Banner, [*this, place] {
        // `HideBanner` may have been called while the banner loaded. `place` is copied because the
        // caller's text may be gone by then.
        if (_state.showBanner) {
            _provider.ShowBanner(place);
        }
    });
}

void AdsLogic::HideBanner() const {
    _state.showBanner = false;
    _provider.HideBanner();
}

void AdsLogic::ShowAppOpen() const {
    // On iOS a wanted banner blocks app-open ads, even if it hasn't loaded yet.
    const bool yieldsToBanner =
        _state.showBanner && Application::Current().Settings().platform == "iOS";
    if (yieldsToBanner || !_settings.appOpenAdsActive || AreAdsSuppressed()) {
        Log("AppOpen not shown. Condition is false");
    } else if (!_provider.IsAdReady(AdType::AppOpen)) {
        Log("AppOpen not shown. Is not ready");
    } else {
        // `OnAdCompleted` clears this, as the provider raises that event however the app-open show
        // ends; the callback below just logs.
        _state.pausedByAppOpenOrReward = true;
        _provider.ShowAppOpen([*this] { LogWithState("App open completed"); },
                              _settings.appOpenPlacement);
        Log("AppOpen shown.");
    }
}

void AdsLogic::AddNoAdsReasons(int reasons) const {
    _state.noAdsReasons |= reasons;
    // Hides the banner but leaves `showBanner` as it was, so the wish for it is kept.
    _provider.HideBanner();
}

void AdsLogic::RemoveNoAdsReasons(int reasons) const {
    _state.noAdsReasons &= ~reasons;
    // Waits for the last reason to go: with 5 stored, removing 1 leaves 4, and the banner stays
    // hidden.
    if (!_state.NoAdsActive() && _settings.showBannerOnStart) {
        _provider.ShowBanner({});
    }
}

void AdsLogic::SetAgeRestriction(bool isAgeRestricted) const {
    Save::SetInt(AgeRestrictionKey, isAgeRestricted ? 1 : 0);
    _provider.SetAgeRestriction(isAgeRestricted);
}

void AdsLogic::OnPause(bool paused) const {
    // Reads the clock afresh, since the stored time dates from the last update and is stale after
    // a pause.
    _state.time = Clock();
    const float elapsed = _state.time - _state.lastPausedTime;
    LogWithState(fmt::format("On pause:{} {} | elapsed:{} | appopen cd:{}", Word(paused),
                             _state.pausedByAppOpenOrReward ? "by app open" : "", elapsed,
                             _settings.appOpenAdsCooldown));
    if (paused) {
        _state.lastPausedTime = _state.time;
    } else if (_state.skipNextAppOpen) {
        _state.skipNextAppOpen = false;
    } else if (!_state.pausedByAppOpenOrReward &&
               elapsed > static_cast<float>(_settings.appOpenAdsCooldown)) {
        ShowAppOpen();
    }
}

void AdsLogic::OnUpdate() const {
    _state.time = Clock();
    _state.internetReachable = Network::HasConnection();
    _provider.Update();
}

void AdsLogic::OnAdCompleted(AdType type) const {
    Log(fmt::format("Ad {0} shown {0} with {1}", EnumName(type),
                    _state.time - _state.lastPausedTime));
    _state.pausedByAppOpenOrReward = false;
}

void AdsLogic::Log(std::string_view message) const {
    if (_settings.log) {
        nightlark::Log::Info("[Ads] {}", message);
    }
}

bool AdsLogic::IsOverlayDue() const {
    return !_state.internetReachable && _settings.fakeAdIfNotInterstitial;
}

const std::string& AdsLogic::OrDefault(const std::string& placement) const {
    return placement.empty() ? _settings.adsDefaultPlacement : placement;
}

void AdsLogic::LogWithState(std::string_view message) const {
    Log(fmt::format("{} | {}", message, _state.ToString()));
}

void AdsLogic::RestartCooldown(int seconds) const {
    // From here on `UpdateCurrentInterCooldowns` picks its `other` value, as the first-session
    // flag is cleared.
    _state.lastInterstitialTime = _state.time;
    _state.firstInterFirstSession = false;
    _state.interstitialCooldown = static_cast<float>(seconds);
}

AdResultCallback AdsLogic::InterstitialCompletion(AdResultCallback callback) const {
    // Captures a copy of the logic, since the result may arrive after this object is gone. The
    // copy's references stay valid.
    return [*this, callback = std::move(callback)](bool wasShown) {
        LogWithState(fmt::format("Interstitial completed with {}", Word(wasShown)));
        // A failed show leaves the cooldown alone, so the caller may try again at once.
        if (wasShown) {
            RestartCooldown(_settings.interCooldown);
        }
        CallIfSet(callback, wasShown);
    };
}

AdResultCallback AdsLogic::RewardedCompletion(AdResultCallback callback) const {
    return [*this, callback = std::move(callback)](bool isEarned) {
        _state.pausedByAppOpenOrReward = false;
        LogWithState(fmt::format("Reward completed with {}", Word(isEarned)));
        // Applies whether or not the reward was earned, and replaces any wait in progress: 50
        // seconds left become 20 if that is the setting.
        if (_settings.dropInterTimerAfterRewarded) {
            RestartCooldown(_settings.interCooldownAfterReward);
        }
        // Called last, so a callback that requests another ad meets the updated flag and cooldown.
        CallIfSet(callback, isEarned);
    };
}

}  // namespace nightlark::vestory
