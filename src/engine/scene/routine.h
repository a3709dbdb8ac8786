// Routines: timed work written as a coroutine and resumed by the frame loop.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace nightlark {

struct RunningRoutine;

// What a routine can `co_await`, besides another `Routine`. Each waits at least one frame.
struct NextFrame {};
struct Seconds {
    float duration;  // of game time
};
struct RealSeconds {
    float duration;
};

/// The result of a routine function. It does nothing until it is started or awaited. Write routines
/// as named functions with by-value parameters. g++ 12 destroys a temporary lambda or aggregate
/// twice inside a `co_await` expression, so name it first, and keep `co_await` out of conditions.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    /// Runs the other routine to its end, starting at once.
    std::suspend_always await_transform(Routine&& inner);

private:
    friend struct RunningRoutine;

    RunningRoutine* _run = nullptr;
};

/// Watches and stops a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends the routine and destroys its locals. One that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _run;
};

}  // namespace nightlark
