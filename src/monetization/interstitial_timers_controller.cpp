/*
 * Each frame `Update` feeds an idle timer and an ad break timer to `Tick`, which shows a countdown
 * for the last part of a timer and then an interstitial. `_activeCountdown` names the timer that
 * owns the overlay, and the other one stands still meanwhile. Both start over when an interstitial
 * starts or when forced ads may not run.
 */
#include "monetization/interstitial_timers_controller.h"

#include "core/services/service_locator.h"
#include "engine/device/input.h"
#include "monetization/ads_service.h"
#include "monetization/idle_interstitial_view.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

bool IsPlayerActive() {
    // A quick tap may begin and end between two frames.
    return Input::IsPrimaryPointerHeld() || !Input::PointerChanges().empty() ||
           Input::IsAnyKeyHeld();
}

}  // namespace

void InterstitialTimersController::Describe(Fields& fields) {
    fields.Optional("idleDuration", _idle.duration);
    fields.Optional("idleCountdownDuration", _idle.countdownDuration);
    fields.Optional("adBreakDuration", _adBreak.duration);
    fields.Optional("adBreakCountdownDuration", _adBreak.countdownDuration);
    fields.Optional("view", _view);
}

void InterstitialTimersController::OnCreate() {
    _adsService = ServiceLocator::Container().Single<IAdsService>();
    _tutorialService = ServiceLocator::Container().Single<ITutorialService>();
    // `countdownLeft` starts at 0, so a timer that was never reset would bring its ad in the first
    // frame of its countdown.
    ResetAll();
}

void InterstitialTimersController::OnEnable() {
    if (_adsService) {
        ListenWhileEnabled(_adsService->InterstitialStarted, [this](AdPlacement) { ResetAll(); });
    }
    if (_view) {
        ListenWhileEnabled(_view->CloseClicked, [this] { OnCloseClicked(); });
    }
}

void InterstitialTimersController::Update() {
    if (!MayRun()) {
        ResetAll();
        return;
    }
    if (_adsService->IsAdShowing()) {
        return;
    }
    // The ad break goes first, so it wins when both countdowns are due in one frame. Activity ends
    // an idle countdown but not an ad break countdown.
    if (!IsIdleCountdownRunning()) {
        Tick(_adBreak);
    }
    if (IsAdBreakCountdownRunning()) {
        return;
    }
    if (IsPlayerActive()) {
        Reset(_idle);
    } else {
        Tick(_idle);
    }
}

bool InterstitialTimersController::MayRun() const {
    return _adsService && !_adsService->AreForcedAdsDisabled() &&
           (!_tutorialService || _tutorialService->IsCompleted());
}

void InterstitialTimersController::Tick(Timer& timer) {
    timer.elapsed += Time::UnscaledDelta();
    // With 70 and 10 seconds the countdown begins once 60 have passed; with 35 and 5, once 30
    // have.
    if (timer.TimeToCountdown() > 0) {
        return;
    }
    _activeCountdown = timer.source;
    timer.countdownLeft -= Time::UnscaledDelta();
    if (_view) {
        _view->Show(timer.countdownLeft, timer.countdownDuration);
    }
    if (timer.countdownLeft <= 0) {
        ShowInterstitial();
    }
}

void InterstitialTimersController::ShowInterstitial() {
    // Must be read before `ResetAll`, which clears the active countdown; after it the placement
    // would always be the ad break.
    const AdPlacement placement =
        IsIdleCountdownRunning() ? AdPlacement::Idle : AdPlacement::AdBreak;
    ResetAll();
    _adsService->ShowForcedInterstitial(placement, {});
}

void InterstitialTimersController::OnCloseClicked() {
    // Closing the notice during a countdown does not cancel the ad but brings it at once.
    if (_activeCountdown != CountdownSource::None) {
        ShowInterstitial();
    } else {
        HideOverlay();
    }
}

void InterstitialTimersController::Reset(Timer& timer) {
    timer.elapsed = 0;
    timer.countdownLeft = timer.countdownDuration;
    // Only the timer that owns the overlay may hide it, so resetting the idle timer leaves an ad
    // break countdown on the screen.
    if (_activeCountdown == timer.source) {
        HideOverlay();
    }
}

void InterstitialTimersController::ResetAll() {
    Reset(_idle);
    Reset(_adBreak);
    HideOverlay();
}

void InterstitialTimersController::HideOverlay() {
    _activeCountdown = CountdownSource::None;
    if (_view) {
        _view->Hide();
    }
}

}  // namespace nightlark
