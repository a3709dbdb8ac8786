// Keeps one countdown for each sleeping guard, and reports the one that ends first.
#pragma once

#include <vector>

#include "core/services/service.h"
#include "engine/base/event.h"

namespace nightlark {

/// An owner is only an identity. Calls for none, or for one without a timer, do nothing.
class IGuardSleepTimerService : public IService {
public:
    /// The remaining time and the duration of the timer that ends first.
    Event<float, float> TimerChanged;
    /// No timer is left.
    Event<> TimerHidden;

    /// Replaces the owner's timer. A duration of 0 or less does nothing.
    virtual void StartTimer(const void* owner, float duration) = 0;
    virtual void UpdateTimer(const void* owner, float remainingTime) = 0;
    virtual void StopTimer(const void* owner) = 0;
};

class GuardSleepTimerService final : public IGuardSleepTimerService {
public:
    void StartTimer(const void* owner, float duration) override;
    void UpdateTimer(const void* owner, float remainingTime) override;
    void StopTimer(const void* owner) override;

private:
    struct SleepTimer {
        const void* Owner = nullptr;
        float Duration = 0;       // seconds the sleep was started with
        float RemainingTime = 0;  // seconds, never below 0
    };

    SleepTimer* TimerOf(const void* owner);
    void Notify();

    std::vector<SleepTimer> _timers;
};

}  // namespace nightlark
