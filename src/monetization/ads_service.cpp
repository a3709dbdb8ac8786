/*
 * Serves interstitial and rewarded requests one at a time. A request is reported, tested, and then
 * either refused at once through its callback or handed to the ads package. The package's answer
 * comes back through a finish callback that clears the shared state, reports the outcome and only
 * then tells the caller. The started, completed and error callbacks registered by Initialize work
 * on the same showing flag, and match ads to requests by the current placement ids.
 */
#include "monetization/ads_service.h"

#include <utility>

#include "monetization/event_sender.h"
#include "ui/tutorial/tutorial_service.h"
#include "vestory_master/ads/ads.h"

namespace nightlark {
namespace {

using vestory::Ads;
using vestory::AdType;
using vestory::CallIfSet;

// Calls the given EventSender method on the current sender. While there is none, the report is
// dropped and the ad flow goes on.
template <class Operation, class... Args>
void Report(Operation operation, const Args&... args) {
    if (auto* events = EventSender::Instance()) {
        (events->*operation)(args...);
    }
}

}  // namespace

// Does not look at whether an ad is on screen, so a request can still be refused as
// already_showing after this returned true.
bool AdsService::IsInterstitialReady() const {
    return !BlockReason() && Ads::IsAdReady(AdType::Interstitial);
}

bool AdsService::IsRewardedReady() const {
    return !BlockReason() && Ads::IsAdReady(AdType::Rewarded);
}

// Reads the test build bit alone: an unfinished tutorial blocks ads through BlockReason but does
// not show here.
bool AdsService::AreForcedAdsDisabled() const {
    return HasNoAdsReason(GameNoAdsReason::TestBuild);
}

bool AdsService::AreRewardedAdsDisabled() const {
    return HasNoAdsReason(GameNoAdsReason::TestBuild);
}

void AdsService::Initialize() {
    // A second call would register the callbacks again, and each start would be reported twice.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    Ads::SetFakeAdIfNotInterstitial(true);
    constexpr AdType Types = AdType::Interstitial | AdType::Rewarded;
    _adsCallbacks.push_back(Ads::AddStartedCallback(Types, [this](auto& id) { OnAdStarted(id); }));
    // Clears the flag only: success and closing are reported by the request's finish callback.
    _adsCallbacks.push_back(
        Ads::AddCompletedCallback(Types, [this](auto& /*id*/) { _isAdShowing = false; }));
    _adsCallbacks.push_back(
        Ads::AddErrorCallback(Types, [this](auto& id, auto& message) { OnAdError(id, message); }));
}

void AdsService::AddNoAdsReason(GameNoAdsReason reason) {
    if (reason != GameNoAdsReason::None && !HasNoAdsReason(reason)) {
        _noAdsReasons |= static_cast<int>(reason);
        Ads::AddNoAdsReasons(static_cast<int>(reason));
    }
}

void AdsService::RemoveNoAdsReason(GameNoAdsReason reason) {
    if (HasNoAdsReason(reason)) {
        _noAdsReasons &= ~static_cast<int>(reason);
        Ads::RemoveNoAdsReasons(static_cast<int>(reason));
    }
}

// None gives false, as 0 shares no bit with any mask, so RemoveNoAdsReason does nothing for it.
bool AdsService::HasNoAdsReason(GameNoAdsReason reason) const {
    return (_noAdsReasons & static_cast<int>(reason)) != 0;
}

void AdsService::ShowRewarded(AdPlacement placement, Callback callback, bool useFallback) {
    const std::string id = AdPlacementExtensions::ToAdsPlacement(placement);
    Report(&EventSender::ReportRewardedRequested, id);
    // With the fallback allowed, the request counts as ready without asking for a rewarded ad, so
    // not_ready cannot be the reason. A block or an ad on screen still refuses it.
    if (const char* reason = RefusalReason(useFallback || Ads::IsAdReady(AdType::Rewarded))) {
        Report(&EventSender::ReportRewardedFailed, id, reason);
        CallIfSet(callback, false);
        return;
    }
    // Set before the call to show, so that a start or an answer given inside that call already
    // finds the request's state.
    _currentRewardedPlacement = id;
    _isAdShowing = true;
    const ShowOperation show = useFallback ? Ads::ShowRewardedWithFallback : Ads::ShowRewarded;
    const Callback finish = [this, id, callback](bool isGranted) {
        // The state is cleared before the caller hears, so a callback that asks for the next ad is
        // not refused as already_showing.
        FinishRewarded(id, isGranted);
        CallIfSet(callback, isGranted);
    };
    show(finish, id);
}

void AdsService::ShowTriggerInterstitial(AdPlacement placement, Callback callback) {
    ShowInterstitial(placement, std::move(callback), Ads::ShowInterstitial);
}

void AdsService::ShowForcedInterstitial(AdPlacement placement, Callback callback) {
    ShowInterstitial(placement, std::move(callback), Ads::ShowInterstitialWithoutCooldown);
}

const char* AdsService::BlockReason() const {
    if (_tutorialService && !_tutorialService->IsCompleted()) {
        return "tutorial_not_completed";
    }
    return HasNoAdsReason(GameNoAdsReason::TestBuild) ? "test_build" : nullptr;
}

// The first match wins: with the tutorial unfinished and an ad on screen, the reason is
// tutorial_not_completed.
const char* AdsService::RefusalReason(bool isReady) const {
    if (const char* reason = BlockReason()) {
        return reason;
    }
    if (_isAdShowing) {
        return "already_showing";
    }
    return isReady ? nullptr : "not_ready";
}

void AdsService::ShowInterstitial(AdPlacement placement, Callback callback, ShowOperation show) {
    const std::string id = AdPlacementExtensions::ToAdsPlacement(placement);
    Report(&EventSender::ReportInterstitialRequested, id);
    if (const char* reason = RefusalReason(Ads::IsAdReady(AdType::Interstitial))) {
        Report(&EventSender::ReportInterstitialFailed, id, reason);
        CallIfSet(callback, false);
        return;
    }
    _currentInterstitialPlacement = id;
    _isAdShowing = true;
    // Raised for accepted requests only. FinishInterstitial raises the counterpart, even when
    // nothing was shown.
    InterstitialStarted.Raise(placement);
    const Callback finish = [this, placement, callback](bool wasShown) {
        FinishInterstitial(placement, wasShown);
        CallIfSet(callback, wasShown);
    };
    show(finish, id);
}

void AdsService::FinishInterstitial(AdPlacement placement, bool wasShown) {
    const std::string id = AdPlacementExtensions::ToAdsPlacement(placement);
    _currentInterstitialPlacement.reset();
    _isAdShowing = false;
    if (wasShown) {
        Report(&EventSender::ReportInterstitialSuccess, id);
    } else {
        Report(&EventSender::ReportInterstitialFailed, id, "not_completed");
    }
    Report(&EventSender::ReportInterstitialClosed, id);
    InterstitialFinished.Raise(placement);
}

void AdsService::FinishRewarded(const std::string& id, bool isGranted) {
    _currentRewardedPlacement.reset();
    _isAdShowing = false;
    if (isGranted) {
        Report(&EventSender::ReportRewardedSuccess, id);
    } else {
        Report(&EventSender::ReportRewardedFailed, id, "reward_not_granted");
    }
    Report(&EventSender::ReportRewardedClosed, id, isGranted);
}

void AdsService::OnAdStarted(const std::string& id) {
    _isAdShowing = true;
    // An empty optional equals no id, so an ad that no current request matches sets the flag but
    // is not reported.
    if (id == _currentInterstitialPlacement) {
        Report(&EventSender::ReportInterstitialStarted, id);
    } else if (id == _currentRewardedPlacement) {
        Report(&EventSender::ReportRewardedStarted, id);
    }
}

void AdsService::OnAdError(const std::string& id, const std::string& message) {
    _isAdShowing = false;
    if (id == _currentInterstitialPlacement) {
        Report(&EventSender::ReportInterstitialFailed, id, message);
        _currentInterstitialPlacement.reset();
    } else if (id == _currentRewardedPlacement) {
        Report(&EventSender::ReportRewardedFailed, id, message);
        _currentRewardedPlacement.reset();
    }
}

}  // namespace nightlark
