// The commands of a script.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "driver/session.h"
#include "script/words.h"

namespace nightlark::playtest {

/// A line that has been read, and is ready to be played.
using Step = std::function<void(Session&)>;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view meaning;
    Step (*read)(Words&);
};

std::span<const Command> Commands();

/// Takes a whole line.
Step ReadStep(Words& words);

}  // namespace nightlark::playtest
