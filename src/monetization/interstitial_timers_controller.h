// Forces an interstitial after a stretch of idleness, and another after a stretch of play.
#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace nightlark {

class IAdsService;
class IdleInterstitialView;
class ITutorialService;

/// Both timers count unscaled seconds, and the last of them are counted down on the screen.
class InterstitialTimersController final : public Component {
public:
    void Describe(Fields& fields) override;

    float IdleTimer() const { return _idle.elapsed; }
    float IdleDuration() const { return _idle.duration; }
    float IdleCountdownTimer() const { return _idle.countdownLeft; }
    float IdleCountdownDuration() const { return _idle.countdownDuration; }
    bool IsIdleCountdownRunning() const { return _activeCountdown == CountdownSource::Idle; }
    float IdleTimeToCountdown() const { return _idle.TimeToCountdown(); }
    float IdleTimeToAd() const { return _idle.TimeToAd(); }

    float AdBreakTimer() const { return _adBreak.elapsed; }
    float AdBreakDuration() const { return _adBreak.duration; }
    float AdBreakCountdownTimer() const { return _adBreak.countdownLeft; }
    float AdBreakCountdownDuration() const { return _adBreak.countdownDuration; }
    bool IsAdBreakCountdownRunning() const { return _activeCountdown == CountdownSource::AdBreak; }
    float AdBreakTimeToCountdown() const { return _adBreak.TimeToCountdown(); }
    float AdBreakTimeToAd() const { return _adBreak.TimeToAd(); }

    // Disabling the component, with `SetEnabled`, also resets both timers.
    void NotifyActivity() { Reset(_idle); }
    void ResetIdleTimer() { Reset(_idle); }
    void ResetAdBreakTimer() { Reset(_adBreak); }

private:
    enum class CountdownSource { None, Idle, AdBreak };

    struct Timer {
        CountdownSource source;
        float duration;
        float countdownDuration;  // the last part of the duration
        float elapsed = 0;
        float countdownLeft = 0;

        float TimeToCountdown() const {
            return std::max(0.0f, duration - countdownDuration - elapsed);
        }
        float TimeToAd() const { return std::max(0.0f, duration - elapsed); }
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ResetAll(); }
    void Update() override;

    bool MayRun() const;
    void Tick(Timer& timer);
    /// The one that the active countdown announces.
    void ShowInterstitial();
    void OnCloseClicked();
    void Reset(Timer& timer);
    void ResetAll();
    void HideOverlay();

    Timer _idle{CountdownSource::Idle, 35, 5};
    Timer _adBreak{CountdownSource::AdBreak, 70, 10};
    Ref<IdleInterstitialView> _view;
    IAdsService* _adsService = nullptr;
    ITutorialService* _tutorialService = nullptr;
    /// The timer that has the overlay. The other one waits.
    CountdownSource _activeCountdown = CountdownSource::None;
};

}  // namespace nightlark
