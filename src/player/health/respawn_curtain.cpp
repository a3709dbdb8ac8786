/*
 * Runs a single routine that covers the screen, calls the callback while it is covered, waits, and
 * uncovers it again.
 */
#include "player/health/respawn_curtain.h"

#include "engine/scene/world.h"

namespace nightlark {
namespace {

constexpr float CoveredTime = 0.5f;  // seconds

}  // namespace

void RespawnCurtain::Describe(Fields& fields) {
    fields.Required("uiGroup", _uiGroup);
    fields.Optional("fadeDuration", _fadeDuration);
}

void RespawnCurtain::OnCreate() {
    KeepAcrossScenes(Owner());
    _uiGroup->SetAlpha(0);
}

void RespawnCurtain::Play(std::function<void()> onFadeOutCompleted) {
    _currentRoutine.Stop();
    _currentRoutine = StartRoutine(FadeOutAndIn(std::move(onFadeOutCompleted)));
}

Routine RespawnCurtain::FadeOutAndIn(std::function<void()> onFadeOutCompleted) {
    co_await Fade(0, 1);
    if (onFadeOutCompleted) {
        onFadeOutCompleted();
    }
    co_await Seconds{CoveredTime};
    co_await Fade(1, 0);
}

Routine RespawnCurtain::Fade(float from, float to) {
    for (float elapsed = 0; elapsed < _fadeDuration; elapsed += Time::Delta()) {
        _uiGroup->SetAlpha(Lerp(from, to, elapsed / _fadeDuration));
        co_await NextFrame{};
    }
    // The loop stops short of the target: at 0.35 seconds and frames of 0.1, its last step is 0.3
    // / 0.35, about 0.86. A duration of 0 skips the loop, and its division, and lands here
    // directly.
    _uiGroup->SetAlpha(to);
}

}  // namespace nightlark
