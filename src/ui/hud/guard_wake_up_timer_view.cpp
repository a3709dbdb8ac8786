/*
 * Shows the time left as minutes and seconds on each timer change and hides the view on the
 * service's hide event. Both subscriptions last until the component is destroyed.
 */
#include "ui/hud/guard_wake_up_timer_view.h"

#include "security/guards/guard_sleep_timer_service.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {

void GuardWakeUpTimerView::Describe(Fields& fields) {
    fields.Optional("root", _root);
    fields.Optional("timerText", _timerText);
}

void GuardWakeUpTimerView::Construct(IGuardSleepTimerService& sleepTimerService) {
    _timerChanged = sleepTimerService.TimerChanged.Subscribe(
        [this](float remaining, float /*duration*/) { ShowTime(remaining); });
    _timerHidden = sleepTimerService.TimerHidden.Subscribe([this] { SetShown(false); });
    // Hidden until the first timer change arrives.
    SetShown(false);
}

void GuardWakeUpTimerView::OnDestroy() {
    _timerChanged.Cancel();
    _timerHidden.Cancel();
}

void GuardWakeUpTimerView::ShowTime(float remaining) {
    SetShown(true);
    // Rounds up, so 59.2 seconds shows as 01:00 and 00:00 waits until no time is left.
    const auto seconds = static_cast<int>(std::ceil(remaining));
    SetText(_timerText, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace nightlark
