// A started routine: its coroutines, and what it is waiting for.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/scene/routine.h"

namespace nightlark {

struct RunningRoutine {
    using Clock = double (*)();

    /// Enters a routine: the first one, or one that the innermost awaits.
    void Push(Routine routine);
    /// A null clock waits only for the next frame.
    void Wait(Clock clock, float seconds);
    void Fail(std::exception_ptr failure) { _failure = std::move(failure); }

    bool IsRunning() const { return !_isOver; }
    bool IsDue() const;
    /// Runs to the next wait or to the end. What the routine throws comes out here.
    void Step();
    void Stop();

private:
    void Unwind();

    std::vector<Routine> _stack;  // the innermost last
    Clock _clock = nullptr;
    double _wakeTime = 0;
    std::uint64_t _waitFrame = 0;
    std::exception_ptr _failure;
    bool _isWaiting = false;
    bool _isExecuting = false;
    bool _isOver = false;
};

}  // namespace nightlark
