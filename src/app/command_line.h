// What the command lines of the game and of `playtest` have in common.
#pragma once

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <exception>
#include <utility>

#include "engine/base/math.h"
#include "engine/scene/application.h"

namespace nightlark {

/// Adds `--size`, `--content` and `--debug-tools`.
inline void AddSharedOptions(CLI::App& program, Vec2& screenSize, ApplicationSettings& settings) {
    const auto setSize = [&screenSize](std::pair<int, int> size) {
        screenSize = Vec2(size.first, size.second);
    };
    program
        .add_option_function<std::pair<int, int>>("--size", setSize,
                                                  "Size of the screen in pixels (default 1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192))
        ->option_text("WxH");
    program.add_option("--content", settings.contentFolder, "Content folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    program.add_flag("--debug-tools", settings.hasDebugTools, "Add the debug tools");
}

/// Reads the command line and runs its callbacks. Prints what goes wrong, and answers the exit
/// code.
inline int RunCommandLine(CLI::App& program, int argc, char** argv) {
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace nightlark
