/*
 * Runs at most one coroutine at a time, which advances a bar each frame and then fires a callback.
 * Both Try methods refuse while _progressRoutine runs. The countdown's time lives in members and
 * not in the coroutine, so ReduceManualRemainingTime can change it from outside.
 */
#include "gameplay/interaction/progress_action_runner.h"

#include <algorithm>

#include "gameplay/interaction/interaction_ui_controller.h"

namespace nightlark {
namespace {

// Keeps the countdown's divisor above zero. A duration of 0 still completes from the routine, not
// inside the call.
constexpr float ShortestCountdown = 0.01f;  // seconds

}  // namespace

void ProgressActionRunner::Initialize(InteractionUIController& ui) {
    _ui = &ui;
    HideBar();
}

bool ProgressActionRunner::TryRun(float duration, Callback completed) {
    if (IsRunning()) {
        return false;
    }
    if (duration > 0) {
        _progressRoutine = StartRoutine(FillBar(duration, std::move(completed)));
    } else {
        Finish(completed);
    }
    return true;
}

bool ProgressActionRunner::TryRunManualCountdown(float duration, Callback completed) {
    if (IsRunning()) {
        return false;
    }
    _manualDuration = std::max(duration, ShortestCountdown);
    _manualRemainingTime = _manualDuration;
    _progressRoutine = StartRoutine(CountDown(std::move(completed)));
    return true;
}

// Negative seconds count as 0, so this can't lengthen the countdown. Reaching zero here doesn't
// complete it; CountDown notices when it next resumes.
void ProgressActionRunner::ReduceManualRemainingTime(float seconds) {
    if (IsRunning()) {
        _manualRemainingTime -= std::max(seconds, 0.0f);
        DrawCountdown();
    }
}

void ProgressActionRunner::Cancel() {
    _progressRoutine.Stop();
    HideBar();
}

Routine ProgressActionRunner::FillBar(float duration, Callback completed) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        Draw(elapsed / duration);
        co_await NextFrame{};
    }
    Finish(completed);
}

Routine ProgressActionRunner::CountDown(Callback completed) {
    while (_manualRemainingTime > 0) {
        _manualRemainingTime -= Time::Delta();
        DrawCountdown();
        co_await NextFrame{};
    }
    Finish(completed);
}

void ProgressActionRunner::Finish(const Callback& completed) {
    HideBar();
    // The runner is idle before the callback, which may start the next action.
    _progressRoutine = {};
    if (completed) {
        completed();
    }
}

void ProgressActionRunner::DrawCountdown() const {
    // With 3 of 4 seconds left this draws 1 - 0.75 = 0.25. The clamp holds the bar at full once
    // the remaining time is below zero.
    Draw(_manualDuration > 0 ? 1 - Clamp01(_manualRemainingTime / _manualDuration) : 1);
}

void ProgressActionRunner::Draw(float progress) const {
    if (_ui) {
        _ui->SetProgress(progress);
    }
}

void ProgressActionRunner::HideBar() const {
    if (_ui) {
        _ui->HideProgress();
    }
}

}  // namespace nightlark
