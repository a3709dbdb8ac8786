// The machine under the application. Tests and tools swap it and run everything else for real.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Left, Right, Up, Down, Other,
};
// clang-format on

enum class PointerPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse while its left button is held.
struct PointerChange {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // pixels from the bottom left
};
struct KeyChange {
    Key key = Key::Other;
    bool isDown = false;
};
struct PauseChange {
    bool isPaused = false;
};
struct FocusChange {
    bool hasFocus = true;
};
struct QuitRequest {};

using DeviceEvent = std::variant<PointerChange, KeyChange, PauseChange, FocusChange, QuitRequest>;

struct ScreenInfo {
    Vec2 size;      // pixels, at least 1 by 1
    Rect safeArea;  // clear of notches and rounded corners
    float dotsPerInch = 96;
};

struct WebRequest {
    enum class Method { Get, Head };

    Method method = Method::Get;
    std::string url;
    float timeout = 30;  // seconds
};

/// Filled in on a later frame than the one that sent the request.
struct WebResponse {
    bool isDone = false;
    std::string error;  // empty when the server answered, with whatever status
    int status = 0;
    std::string body;
};

enum class SoundOutput {
    None,
    Speakers,
    Loopback,  ///< Mixed on demand into memory, in step with the device's clock.
};

class Device {
public:
    virtual ~Device() = default;

    /// Waits until the next frame is due, moves web requests on and returns what has happened.
    virtual std::vector<DeviceEvent> BeginFrame(int targetFrameRate) = 0;
    /// Makes the GL ES 3.0 context current and binds the screen. False when this frame is not
    /// drawn.
    virtual bool BeginDrawing() = 0;
    virtual void EndDrawing() = 0;

    /// Seconds on a clock that never stops or goes back.
    virtual double Clock() const = 0;
    /// Seconds since 1970, UTC.
    virtual std::int64_t CalendarTime() const = 0;
    virtual std::uint64_t RandomSeed() = 0;

    virtual ScreenInfo Screen() const = 0;
    /// The screen may sleep after so many seconds without input. With none, it never does.
    virtual void SetSleepTimeout(std::optional<int> seconds) = 0;
    /// Hides the mouse cursor and keeps it inside the window.
    virtual void SetCursorLocked(bool locked) = 0;
    virtual SoundOutput Sound() const = 0;

    /// The folder of the player's files.
    virtual const std::string& DataFolder() const = 0;

    virtual bool IsInternetReachable() const = 0;
    /// Never blocks. Dropping the response abandons the request.
    virtual std::shared_ptr<const WebResponse> Send(const WebRequest& request) = 0;
    /// Opens an https link in the player's browser; any other link is refused.
    virtual bool OpenLink(const std::string& url) = 0;
};

/// The running application's device.
Device& CurrentDevice();

}  // namespace nightlark
