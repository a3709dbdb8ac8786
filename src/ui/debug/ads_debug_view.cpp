/*
 * Builds a text about the interstitial ads and writes it to a label at intervals. OnCreate looks
 * up the service and the timers once, and Update asks Report for fresh text when the interval has
 * passed. A missing service or controller is named in the text instead of stopping the view.
 */
#include "ui/debug/ads_debug_view.h"

#include "core/services/service_locator.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "monetization/ads_service.h"
#include "monetization/interstitial_timers_controller.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {
namespace {

// Blocks fills this by position, so a change to the order of the fields must be made there too.
struct TimerReading {
    bool isCountingDown;
    float countdown;
    float elapsed;
    float duration;
    float toCountdown;
    float toAd;
};

// Rounds up, so 2.1 gives "3s" and 0.2 still gives "1s"; a countdown reads "0s" only when nothing
// is left.
std::string WholeSeconds(float seconds) {
    return fmt::format("{0}s", static_cast<int>(std::ceil(seconds)));
}

std::string Block(std::string_view name, const TimerReading& timer) {
    // Once the countdown runs, the elapsed time and the wait for the countdown no longer matter
    // and are left out.
    if (timer.isCountingDown) {
        return fmt::format("{}:\n  Countdown: {}\n  Time To Ad: {}", name,
                           WholeSeconds(timer.countdown), WholeSeconds(timer.toAd));
    }
    return fmt::format("{}:\n  Timer: {} / {}\n  Countdown In: {}\n  Time To Ad: {}", name,
                       WholeSeconds(timer.elapsed), WholeSeconds(timer.duration),
                       WholeSeconds(timer.toCountdown), WholeSeconds(timer.toAd));
}

std::string Blocks(const InterstitialTimersController* timers) {
    if (!timers) {
        return "Idle: No InterstitialTimersController\nAdBreak: No InterstitialTimersController";
    }
    const TimerReading idle{
        timers->IsIdleCountdownRunning(), timers->IdleCountdownTimer(),  timers->IdleTimer(),
        timers->IdleDuration(),           timers->IdleTimeToCountdown(), timers->IdleTimeToAd()};
    const TimerReading adBreak{timers->IsAdBreakCountdownRunning(),
                               timers->AdBreakCountdownTimer(),
                               timers->AdBreakTimer(),
                               timers->AdBreakDuration(),
                               timers->AdBreakTimeToCountdown(),
                               timers->AdBreakTimeToAd()};
    return Block("Idle", idle) + "\n" + Block("AdBreak", adBreak);
}

}  // namespace

void AdsDebugView::Describe(Fields& fields) {
    fields.Optional("text", _text);
    fields.Optional("timersController", _timersController);
    fields.Optional("showOnlyInEditor", _showOnlyInEditor);
    fields.Optional("refreshInterval", _refreshInterval);
}

void AdsDebugView::OnCreate() {
    // Switches the object off before any lookup, so a hidden view holds no service.
    if (_showOnlyInEditor && !Application::Current().Settings().hasDebugTools) {
        Owner().SetActive(false);
        return;
    }
    _adsService = ServiceLocator::Container().Single<IAdsService>();
    // An assigned controller takes precedence over the one found in the scene.
    if (!_timersController) {
        _timersController = FindInScene<InterstitialTimersController>();
    }
}

void AdsDebugView::Update() {
    _timer += Time::UnscaledDelta();
    if (_timer >= _refreshInterval) {
        // Drops the excess, so the interval is a minimum: with 0.2 s and frames of 0.15 s, the
        // text changes every 0.3 s.
        _timer = 0;
        SetText(_text, Report());
    }
}

std::string AdsDebugView::Report() const {
    if (!_adsService) {
        return "[ADS DEBUG]\nAdsService: NULL";
    }
    return fmt::format("[ADS DEBUG]\nInterstitial Ready: {}\nAd Showing: {}\n\n{}",
                       _adsService->IsInterstitialReady() ? "True" : "False",
                       _adsService->IsAdShowing() ? "True" : "False",
                       Blocks(_timersController.Get()));
}

}  // namespace nightlark
