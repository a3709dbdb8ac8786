/*
 * Runs the game one frame at a time and turns errors in its log into failures. `Run`, `RunUntil`
 * and `Screenshot` all advance through `RunFrame`, which starts the game when needed. `Restart`
 * only clears the way for that, which leaves room to change files and settings before the next
 * frame.
 */
#include "driver/session.h"

#include "core/flow/save_load_service.h"
#include "engine/base/files.h"
#include "engine/base/scope_exit.h"
#include "engine/device/preferences.h"
#include "sdk/mediation/local_mediation.h"

namespace nightlark::playtest {

Session::Session(const Options& options) : _workbench(options) {
    // The error is only noted here and thrown once the frame is over, so the exception does not
    // cut through the game's own code. The first one is kept until it is reported.
    _logging = Log::Written().Subscribe([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && !_loggedError) {
            _loggedError = line;
        }
    });
}

void Session::Restart() {
    _workbench.Renew();
    _hasStarted = false;
}

void Session::ReplaceSave(const std::string& json) {
    Restart();
    // Written between the old game's end and the next start, which then finds this record.
    Preferences::Current().SetString(SaveLoadService::ProgressKey, json);
    Preferences::Current().Flush();
}

Json Session::SavedFile() {
    const std::string text = ReadFile(Device().DataFolder() + "/preferences.json").value_or("");
    Json file = Json::Parse(text).value_or(Json());
    // The progress record is JSON kept as text inside the JSON file. What is missing or cannot be
    // parsed becomes an empty value instead of an error.
    const Json* progress = file.Find(SaveLoadService::ProgressKey);
    if (progress && progress->AsText()) {
        file.Set(SaveLoadService::ProgressKey, Json::Parse(*progress->AsText()).value_or(Json()));
    }
    return file;
}

void Session::SetAdFill(bool hasFill) {
    _hasAdFill = hasFill;
    sdk::LocalMediation::Current().hasFill = hasFill;
}

void Session::Start() {
    // Applied again at each start, so that the choice outlasts a restart.
    SetAdFill(_hasAdFill);
    _reporting = sdk::EventLog::Current().Written.Subscribe(
        [this](const sdk::LoggedEvent& event) { events.push_back(event); });
    _workbench.App().Start(FirstScene);
}

void Session::RunFrame() {
    if (!std::exchange(_hasStarted, true)) {
        Start();
    }
    FrameBegan.Raise();
    _workbench.App().RunFrame();
    FrameEnded.Raise();
    // Taking the error out also clears it, so one error fails one frame and the next can run.
    if (const std::optional<std::string> error = std::exchange(_loggedError, {})) {
        throw Failure("the game logged an error: {}", *error);
    }
}

void Session::Run(double seconds) {
    // Rounded to whole frames: 0.4 s at 60 Hz is 24 of them, and less than half a frame runs none.
    for (long frames = std::lround(seconds / Device().frameTime); frames > 0; --frames) {
        RunFrame();
    }
}

bool Session::RunUntil(const std::function<bool()>& holds, double seconds) {
    const double deadline = Clock() + seconds;
    // The condition is asked before the clock, so it still counts when the last frame fulfils it,
    // and no frame runs if it holds at once.
    while (!holds()) {
        if (Clock() >= deadline) {
            return false;
        }
        RunFrame();
    }
    return true;
}

Bitmap Session::Screenshot() {
    // Drawing may be off, so the picture needs a frame of its own, which moves the game on. The
    // old setting returns even if that frame throws.
    const bool wasDrawing = std::exchange(Device().isDrawing, true);
    const ScopeExit restore([&] { Device().isDrawing = wasDrawing; });
    RunFrame();
    return Device().Screenshot();
}

}  // namespace nightlark::playtest
