/*
 * Runs nested coroutines from the frame loop. An await inside a routine reports to its run, which
 * either records a wait or pushes the inner routine on a stack, and the coroutine then suspends.
 * Step goes on with the innermost routine until one waits or the run is over. An end, a failure
 * and a stop all lead to the stack being unwound.
 */
#include "engine/scene/routine.h"

#include "engine/scene/internal/running_routine.h"
#include "engine/scene/time.h"

namespace nightlark {
namespace {

// Without it, a wait of exactly so many frames would end a frame late whenever the sum rounds down.
constexpr double ClockTolerance = 1e-6;

}  // namespace

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Routine::promise_type::unhandled_exception() {
    _run->Fail(std::current_exception());
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    _run->Wait(nullptr, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    _run->Wait(&Time::Now, wait.duration);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    _run->Wait(&Time::Real, wait.duration);
    return {};
}

// Push leaves `_isWaiting` false, so the loop in Step resumes the inner routine within the same
// frame.
std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    _run->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock()) {
        run->Stop();
    }
}

void RunningRoutine::Push(Routine routine) {
    routine._coroutine.promise()._run = this;
    _stack.push_back(std::move(routine));
}

void RunningRoutine::Wait(Clock clock, float seconds) {
    _isWaiting = true;
    _waitFrame = Time::Frame();
    _clock = clock;
    // A wait of 0.5 begun at clock 2.0 wakes from 2.499999 on. With no clock, only the frame test
    // in IsDue counts.
    _wakeTime = clock ? clock() + seconds - ClockTolerance : 0;
}

bool RunningRoutine::IsDue() const {
    return !_isOver && Time::Frame() > _waitFrame && (!_clock || _clock() >= _wakeTime);
}

void RunningRoutine::Step() {
    _isExecuting = true;
    _isWaiting = false;
    while (!_isOver && !_isWaiting) {
        const Routine::Coroutine innermost = _stack.back()._coroutine;
        innermost.resume();
        // Popping a finished routine lets the next pass resume the one that awaited it. A failure
        // ends the whole stack instead, so an awaiting routine cannot catch it.
        if (innermost.done()) {
            _stack.pop_back();
            _isOver = _isOver || _stack.empty() || _failure;
        }
    }
    _isExecuting = false;

    if (_isOver) {
        Unwind();
    }
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

void RunningRoutine::Stop() {
    // A coroutine cannot be freed under its own feet: `Step` does it once it has suspended.
    if (!std::exchange(_isOver, true) && !_isExecuting) {
        Unwind();
    }
}

void RunningRoutine::Unwind() {
    // Popping from the back destroys inner routines before the outer ones that await them.
    while (!_stack.empty()) {
        _stack.pop_back();
    }
}

}  // namespace nightlark
