
/*
 * Turns the command line into window options and application settings, then runs frames until the
 * application quits. `Main` binds the options to two local structs, and the parser calls `Play`
 * only after a successful parse. A standard exception thrown in `Play` therefore passes through
 * `RunCommandLine`, which prints it and answers 1.
 */
#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "app/setup.h"
#include "engine/device/window_device.h"
#include "sdk/mediation/local_mediation.h"

namespace nightlark {
namespace {

// An unset or relative variable is passed over: with `XDG_DATA_HOME=data` and `HOME=/home/player`,
// the answer is `/home/player/.local/share/nightlark`.
std::string DefaultDataFolder() {
    for (const auto& [variable, below] :
         {std::pair{"XDG_DATA_HOME", "nightlark"}, std::pair{"HOME", ".local/share/nightlark"}}) {
        const char* folder = std::getenv(variable);
        if (folder && std::filesystem::path(folder).is_absolute()) {
            return std::filesystem::path(folder) / below;
        }
    }
    throw std::runtime_error("There is no home folder to keep the progress in. Use --data-dir.");
}

void AddOptions(CLI::App& program, WindowDevice::Options& window, ApplicationSettings& settings) {
    // Reads the version at once, so `settings` must be filled before the options are added.
    program.set_version_flag("--version", "Nightlark " + settings.version);
    AddSharedOptions(program, window.size, settings);
    program.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    program
        .add_option("--data-dir", window.dataFolder,
                    "Folder of the player's files (default $XDG_DATA_HOME/nightlark)")
        ->option_text("DIR");
    program.add_flag("--offline", window.isOffline, "Let no request leave the machine");
}

void Play(WindowDevice::Options window, ApplicationSettings settings) {
    if (!std::filesystem::is_directory(settings.contentFolder)) {
        throw std::runtime_error("There is no content folder at " + settings.contentFolder);
    }
    // The environment is consulted only without `--data-dir`, so that option also works where no
    // home folder is set.
    if (window.dataFolder.empty()) {
        window.dataFolder = DefaultDataFolder();
    }

    const Registry registry = GameRegistry();
    WindowDevice device(std::move(window));
    // Declared after the device and the registry, so it is destroyed before them.
    Application application(device, registry, std::move(settings));
    sdk::LocalMediation::Current().hasFill = true;

    application.Start(FirstScene);
    while (!application.HasQuit()) {
        application.RunFrame();
    }
}

int Main(int argc, char** argv) {
    CLI::App program("Nightlark, a stealth game about theft.");
    WindowDevice::Options window{.title = "Nightlark"};
    ApplicationSettings settings = DefaultSettings();
    AddOptions(program, window, settings);

    const Subscription logging = Log::PrintToTerminal(LogLevel::Info);
    // Captures by reference to see the parsed values, while `Play` takes copies that it can move
    // from.
    program.callback([&] { Play(window, settings); });
    return RunCommandLine(program, argc, argv);
}

}  // namespace
}  // namespace nightlark

int main(int argc, char** argv) {
    return nightlark::Main(argc, argv);
}
