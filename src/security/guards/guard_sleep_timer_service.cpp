/*
 * Holds at most one timer per owner and, after a change, raises either the values of the soonest
 * or the news that none is left. Nothing here counts down: a remaining time moves only when
 * UpdateTimer is called.
 */
#include "security/guards/guard_sleep_timer_service.h"

#include <algorithm>

namespace nightlark {

void GuardSleepTimerService::StartTimer(const void* owner, float duration) {
    if (!owner || duration <= 0) {
        return;
    }
    SleepTimer* known = TimerOf(owner);
    (known ? *known : _timers.emplace_back()) = {owner, duration, duration};
    Notify();
}

void GuardSleepTimerService::UpdateTimer(const void* owner, float remainingTime) {
    if (SleepTimer* timer = TimerOf(owner)) {
        // A timer at 0 is not removed. It stays the soonest until StopTimer.
        timer->RemainingTime = std::max(remainingTime, 0.0f);
        Notify();
    }
}

void GuardSleepTimerService::StopTimer(const void* owner) {
    if (std::erase_if(_timers, [owner](const SleepTimer& one) { return one.Owner == owner; }) > 0) {
        Notify();
    }
}

GuardSleepTimerService::SleepTimer* GuardSleepTimerService::TimerOf(const void* owner) {
    const auto timer = std::ranges::find(_timers, owner, &SleepTimer::Owner);
    return timer == _timers.end() ? nullptr : &*timer;
}

void GuardSleepTimerService::Notify() {
    if (_timers.empty()) {
        TimerHidden.Raise();
        return;
    }
    // With 4 of 10 seconds and 6 of 8 seconds left, this raises 4 and 10.
    const SleepTimer soonest = std::ranges::min(_timers, {}, &SleepTimer::RemainingTime);
    TimerChanged.Raise(soonest.RemainingTime, soonest.Duration);
}

}  // namespace nightlark
