// The log. Its lines go to whoever listens: the terminal in the programs, a recorder in tests.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/event.h"

namespace nightlark {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static Event<LogLevel, std::string_view>& Written();
    /// Prints the lines of `lowest` level and above to the standard error stream.
    static Subscription PrintToTerminal(LogLevel lowest);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace nightlark
