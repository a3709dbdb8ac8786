/*
 * Plays a script in two passes: it reads all lines into steps, and then runs them in order on one
 * session. A misspelt command in the last line thus stops the script before the first step is
 * played. Both passes put the line's place in front of a failure, and the second adds the clock
 * and the pose.
 */
#include "script/script.h"

#include <sstream>

#include "engine/base/files.h"
#include "script/commands.h"
#include "script/conditions.h"

namespace nightlark::playtest {

void RunScript(Session& session, const std::string& text, const std::string& name) {
    std::vector<std::pair<std::string, Step>> steps;  // each with its place
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number agrees with an editor's.
        const std::string place = fmt::format("{}:{}: {}", name, ++number, line);
        try {
            if (Words words(line); !words.IsEmpty()) {
                steps.emplace_back(place, ReadStep(words));
            }
        } catch (const Failure& failure) {
            throw Failure("{}\n{}", place, failure.what());
        }
    }

    for (const auto& [place, step] : steps) {
        try {
            step(session);
        } catch (const std::runtime_error& failure) {
            throw Failure("{}\n{}\n({:.1f} s, {})", place, failure.what(), session.Clock(),
                          DescribePose());
        }
    }
}

void RunScriptFile(const Options& options, const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        throw Failure("Could not read {}", file);
    }
    // Made after the file has been read, so an unreadable one starts no session.
    Session session(options);
    RunScript(session, *text, file);
}

std::string CommandHelp() {
    std::string help = "Commands:\n";
    for (const Command& command : Commands()) {
        help += fmt::format("  {:<34}{}\n", fmt::format("{} {}", command.name, command.arguments),
                            command.meaning);
    }
    // Written by hand: a condition added to ReadCondition needs a mention here, while commands
    // come from their table.
    return help +
           "Conditions, each of which may start with 'no' or 'not':\n"
           "  text TEXT | control CONTROL | scene NAME | object NAME | count NAME NUMBER\n"
           "  event NAME [with KEY VALUE]... | saved PATH =|<|>|has VALUE\n"
           "  near TARGET METRES | guard STATE [near TARGET METRES]\n";
}

}  // namespace nightlark::playtest
