// `playtest run`: plays a script, one command to a line.
#pragma once

#include <string>

#include "driver/session.h"

namespace nightlark::playtest {

/// Reads every line, then plays them. The first that fails throws a `Failure` that starts with
/// `name` and the line's number.
void RunScript(Session& session, const std::string& text, const std::string& name = "script");

void RunScriptFile(const Options& options, const std::string& file);

std::string CommandHelp();

}  // namespace nightlark::playtest
