// Runs the one timed action that the player can be busy with, and shows its bar. On game time.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nightlark {

class InteractionUIController;

class ProgressActionRunner final : public Component {
public:
    using Callback = std::function<void()>;

    void Initialize(InteractionUIController& ui);

    bool IsRunning() const { return _progressRoutine.IsRunning(); }
    /// False while another action runs. One of no length completes before this returns.
    bool TryRun(float duration, Callback completed);
    /// A countdown that `ReduceManualRemainingTime` can shorten.
    bool TryRunManualCountdown(float duration, Callback completed);
    void ReduceManualRemainingTime(float seconds);
    /// The callback is not called.
    void Cancel();

private:
    Routine FillBar(float duration, Callback completed);
    Routine CountDown(Callback completed);
    void Finish(const Callback& completed);
    void DrawCountdown() const;
    void Draw(float progress) const;
    void HideBar() const;

    Ref<InteractionUIController> _ui;
    RoutineHandle _progressRoutine;
    float _manualDuration = 0;       // seconds
    float _manualRemainingTime = 0;  // seconds
};

}  // namespace nightlark
