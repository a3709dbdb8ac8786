
/*
 * Parses the command line of the playtest tool and hands each subcommand to the function that does
 * its work. The options shared by the subcommands are bound to one Options object first, and the
 * callbacks then read it by reference once parsing has filled it in. Checks and monkey runs report
 * failure through a flag instead of an exception, and that flag is folded into the exit code at
 * the end.
 */
#include "app/command_line.h"
#include "bake.h"
#include "bench.h"
#include "check/check.h"
#include "engine/scene/time.h"
#include "look.h"
#include "monkey/monkey.h"
#include "script/script.h"

namespace nightlark::playtest {
namespace {

// With fallthrough, a shared option such as --seed is also accepted after the subcommand's name.
// Exactly one subcommand must be given.
void AddCommonOptions(CLI::App& program, Options& options) {
    program.fallthrough()->require_subcommand(1);
    program.add_option("--seed", options.seed, "Seed of the game's random numbers");
    program
        .add_option("--step", options.frameStep,
                    "Seconds that each frame moves the clock on (default 1/60)")
        ->check(CLI::Range(0.001f, Time::LongestStep));
    AddSharedOptions(program, options.screenSize, options.settings);
    program
        .add_option("--data-dir", options.dataFolder,
                    "Folder of the player's files (default: a temporary one)")
        ->option_text("DIR");
}

// The callbacks run after this function has returned, so the request is held by a shared pointer
// that the callback copies. The options are captured by reference and must outlive the parsing.
void AddPictureCommands(CLI::App& program, const Options& options) {
    const auto request = std::make_shared<LookRequest>();
    CLI::App* look = program.add_subcommand("look", "Write views of a scene side by side as a PNG");
    look->add_option("scene", request->scene, "The scene's name")->required();
    look->add_option("file", request->file, "The PNG to write")->required();
    look->add_option("--view", request->views, "Look from one point at another")
        ->delimiter(',')
        ->option_text("X,Y,Z,X,Y,Z ...");
    look->add_option("--room", request->rooms, "A room from two corners, or 'all' from one");
    look->add_option("--plan", request->plans, "From above, cut open at this height");
    look->callback([&options, request] { Look(options, *request); });

    CLI::App* portraits =
        program.add_subcommand("portraits", "Write portraits of models and templates as a PNG");
    const CLI::Option* file = portraits->add_option("file", "The PNG to write")->required();
    const CLI::Option* paths = portraits->add_option("paths", "Resource paths, or folders of them")
                                   ->required()
                                   ->expected(1, -1)
                                   ->allow_extra_args();
    // These two values have no bound variables; they are read back from the option objects, which
    // the subcommand owns.
    portraits->callback([&options, file, paths] {
        WritePortraits(options, paths->results(), file->as<std::string>());
    });
}

int Main(int argc, char** argv) {
    CLI::App program("Runs Nightlark on a virtual clock, with no display and no network.");
    Options options;
    // Stays true unless a check or a monkey run clears it, so a mistake in the arguments still
    // returns its own exit code.
    bool passed = true;
    AddCommonOptions(program, options);

    program.add_subcommand("check", "Load every scene, template and record; report every fault")
        ->callback([&] { passed = Check(options); });

    program.add_subcommand("bake", "Bake light, navigation and spawners into the build folder")
        ->callback([&] { Bake(options); });

    program
        .add_subcommand("bench", "Measure a walk through the manor; see docs/reference/playtest.md")
        ->callback([&] { Bench(options); });

    std::string script;
    CLI::App* run = program.add_subcommand("run", "Play a script; see docs/reference/playtest.md");
    run->add_option("file", script, "One command to a line")->required()->check(CLI::ExistingFile);
    run->footer(CommandHelp())->callback([&] { RunScriptFile(options, script); });

    double minutes = 10;
    CLI::App* monkey =
        program.add_subcommand("monkey", "Play at random, and keep the books on the game");
    monkey->add_option("--minutes", minutes, "Game minutes to play (default 10)");
    monkey->callback([&] { passed = RunMonkey(options, minutes); });

    AddPictureCommands(program, options);

    const Subscription logging = Log::PrintToTerminal(LogLevel::Warning);
    const int exitCode = RunCommandLine(program, argc, argv);
    // A failed check gives 1 even when the command line itself ran without trouble.
    return passed ? exitCode : 1;
}

}  // namespace
}  // namespace nightlark::playtest

int main(int argc, char** argv) {
    return nightlark::playtest::Main(argc, argv);
}
