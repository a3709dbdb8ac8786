#include <CLI/CLI.hpp>

#include "bake.h"
#include "check.h"

namespace nightlark::playtest {
namespace {

void AddCommonOptions(CLI::App& program, Options& options) {
    program.fallthrough()->require_subcommand(1);
    program.add_option("--seed", options.seed, "Seed of the game's random numbers");
    program
        .add_option_function<std::pair<int, int>>(
            "--size", [&](auto size) { options.screenSize = Vec2(size.first, size.second); },
            "Screen size (default 1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192))
        ->option_text("WxH");
    program.add_option("--data-dir", options.dataFolder,
                       "Folder of the player's files (default: a temporary one)");
    program.add_option("--content", options.settings.contentFolder, "Content folder")
        ->check(CLI::ExistingDirectory);
    program.add_flag("--debug-tools", options.settings.hasDebugTools, "Add the debug tools");
}

int Main(int argc, char** argv) {
    CLI::App program("Runs Nightlark on a virtual clock, with no display and no network.");
    Options options;
    bool passed = true;
    AddCommonOptions(program, options);

    program.add_subcommand("check", "Load every scene, template and record; report every fault")
        ->callback([&] { passed = Check(options); });

    program.add_subcommand("bake", "Bake light, navigation and spawners into the build folder")
        ->callback([&] { Bake(options); });

    const Subscription logging = Log::PrintToTerminal(LogLevel::Warning);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace nightlark::playtest

int main(int argc, char** argv) {
    return nightlark::playtest::Main(argc, argv);
}
