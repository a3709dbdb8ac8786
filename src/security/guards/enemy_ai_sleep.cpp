/*
 * Puts a guard to sleep, either from the start or by a dart, and gets him going again. Both kinds
 * share SleepFor and one routine handle, so a new sleep replaces the current one. They differ in
 * the ending: a dart's sleep may resume an investigation, the initial one leads to the patrol.
 */
#include "security/guards/enemy_ai.h"
#include "security/guards/enemy_animator.h"
#include "security/guards/enemy_attack_sequence.h"
#include "security/guards/guard_sleep_timer_service.h"

namespace nightlark {

void EnemyAI::Sleep(float duration) {
    _sleepRoutine.Stop();
    _sleepRoutine = StartRoutine(SleepRoutine(duration));
}

Routine EnemyAI::SleepRoutine(float duration) {
    _isInitialSleep = false;
    // Has to be read before SleepFor, which overwrites the current state.
    _stateBeforeSleep = _currentState;
    co_await SleepFor(duration);
    ExitSleepState();
    RestoreAfterSleep();
}

void EnemyAI::StartInitialSleep(float duration) {
    _sleepRoutine.Stop();
    _isInitialSleep = true;
    _sleepRoutine = StartRoutine(InitialSleepRoutine(duration));
}

Routine EnemyAI::InitialSleepRoutine(float duration) {
    co_await SleepFor(duration);
    WakeUp();
}

Routine EnemyAI::SleepFor(float duration) {
    // A guard that was placed by hand, and never initialised, has no timer service.
    IGuardSleepTimerService* timers = _sleepTimerService;
    EnterSleepState();
    if (timers) {
        timers->StartTimer(this, duration);
    }
    // The last update can pass 0 or slightly less. A duration of 0 skips the loop.
    for (float remaining = duration; remaining > 0;) {
        remaining -= Time::Delta();
        if (timers) {
            timers->UpdateTimer(this, remaining);
        }
        co_await NextFrame{};
    }
    if (timers) {
        timers->StopTimer(this);
    }
}

void EnemyAI::RestoreAfterSleep() {
    // Only an investigation is resumed; a chase, an attack or a suspicion ends in the patrol.
    if (_stateBeforeSleep == AIState::Investigate) {
        ResumeInvestigate();
    } else {
        ReturnToPatrol();
    }
}

void EnemyAI::WakeUp() {
    _sleepRoutine.Stop();
    // Needs no null test, as only an initial sleep leads here and Initialize sets the service
    // before starting one. An alarm ends the routine before SleepFor can stop the timer, so it is
    // done here.
    _sleepTimerService->StopTimer(this);
    ExitSleepState();
    _isInitialSleep = false;
    ReturnToPatrol();
}

void EnemyAI::EnterSleepState() {
    _currentState = AIState::Sleep;
    if (_sleepEmitter) {
        _sleepEmitter->Play();
    }
    if (_animator) {
        _animator->PlayDeath();
        _animator->StartDeath();
    }
    StopWaiting();
    if (_attackSequence) {
        _attackSequence->CancelSequence();
    }
    Halt();
}

// Leaves the state at Sleep; the caller must follow with a method that sets a new one and lets the
// agent move.
void EnemyAI::ExitSleepState() {
    if (_sleepEmitter) {
        _sleepEmitter->Stop();
    }
    if (_animator) {
        _animator->StopDeath();
    }
}

}  // namespace nightlark
