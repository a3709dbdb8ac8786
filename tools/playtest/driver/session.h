// The real game on a virtual device, played frame by frame.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "sdk/event_log.h"
#include "workbench.h"

namespace nightlark::playtest {

/// The game did not do what it was expected to.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, const Args&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// The game starts with the first frame, so the player's files and the network can be set up
/// before.
class Session {
public:
    /// The analytics events so far, across restarts.
    std::vector<sdk::LoggedEvent> events;

    Event<> FrameBegan;
    Event<> FrameEnded;

    explicit Session(const Options& options);

    VirtualDevice& Device() { return _workbench.Device(); }
    /// Seconds on the device's clock.
    double Clock() { return Device().Clock(); }

    /// Drops the game without warning. The next frame starts it again.
    void Restart();
    /// Restarts from this progress record.
    void ReplaceSave(const std::string& json);
    /// What the preferences file holds at this moment, with the progress record parsed.
    Json SavedFile();
    void SetAdFill(bool hasFill);

    /// An error in the log is a `Failure`.
    void RunFrame();
    void Run(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, double seconds);
    /// Draws one frame.
    Bitmap Screenshot();

private:
    void Start();

    Workbench _workbench;
    bool _hasStarted = false;
    bool _hasAdFill = false;
    std::optional<std::string> _loggedError;
    Subscription _logging;
    Subscription _reporting;
};

}  // namespace nightlark::playtest
