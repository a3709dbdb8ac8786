// Runs a clean-up however its scope ends: by return, by exception, or with a stopped routine.
#pragma once

#include <functional>
#include <utility>

namespace nightlark {

class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(std::function<void()> cleanUp) : _cleanUp(std::move(cleanUp)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _cleanUp(); }

private:
    std::function<void()> _cleanUp;
};

}  // namespace nightlark
