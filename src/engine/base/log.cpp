/*
 * Formats log lines and raises them on one shared event, so the listeners have run by the time a
 * write returns.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace nightlark {

Event<LogLevel, std::string_view>& Log::Written() {
    // Created on the first call, so code that logs during static initialisation finds it ready.
    static Event<LogLevel, std::string_view> written;
    return written;
}

Subscription Log::PrintToTerminal(LogLevel lowest) {
    return Written().Subscribe([lowest](LogLevel level, std::string_view line) {
        // Indexed by the level's value, so the order must match the enumerators.
        constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
        if (level >= lowest) {
            std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)],
                         static_cast<int>(line.size()), line.data());
        }
    });
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Written().Raise(level, fmt::vformat(format, args));
}

}  // namespace nightlark
