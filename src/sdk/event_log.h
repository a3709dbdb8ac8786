// Where the stand-ins put what a real service would be sent: events.jsonl, beside the preferences.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace nightlark::sdk {

struct LoggedEvent {
    std::string name;
    std::string parameters;  // a JSON text; empty when there are none
};

class EventLog {
public:
    /// Bytes. A file that has grown to this becomes events.old.jsonl, and a new one is begun.
    static constexpr std::uintmax_t SizeLimit = 2'000'000;

    Event<const LoggedEvent&> Written;

    static EventLog& Current();

    /// Appends one line. If the file cannot be written, the event is lost and the game goes on.
    void Write(std::string_view name, std::string_view parameters);

private:
    bool _hasWarned = false;
};

}  // namespace nightlark::sdk
