/*
 * Does the work of a frame in `BeginFrame`: it waits for the beat, moves web requests on, collects
 * window events and measures the screen. The getters for the screen and the network only return
 * what was last found. Checks that are too slow for every frame run when `_checkDue` has passed,
 * and the first of them runs in the constructor.
 */
#include "engine/device/window_device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include "engine/device/internal/gl_window.h"
#include "engine/device/internal/window_events.h"
#include "engine/device/links.h"

namespace nightlark {
namespace {

constexpr int BackgroundFrameRate = 10;
constexpr double CheckInterval = 2;  // seconds

bool HasNetworkAddress() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true;  // not known, so let the requests find out
    }
    bool hasAddress = false;
    for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
        const int family = one->ifa_addr ? one->ifa_addr->sa_family : AF_UNSPEC;
        // The loopback interface has an address even on a machine without a network, so it must
        // not count. Masking both flags and comparing with one asks for running and not loopback
        // in a single step.
        hasAddress |= (family == AF_INET || family == AF_INET6) &&
                      (one->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return hasAddress;
}

}  // namespace

// The events hold a reference to the window, so the window is made before them and destroyed after
// them.
WindowDevice::WindowDevice(Options options)
    : _options(std::move(options)),
      _window(std::make_unique<GlWindow>(
          _options.title, _options.size,
          _options.isFullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed)),
      _events(std::make_unique<WindowEvents>(*_window)) {
    // Acts on the current GL context, so the window has to exist by now.
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
    CheckSurroundings();
}

WindowDevice::~WindowDevice() = default;

std::vector<DeviceEvent> WindowDevice::BeginFrame(int targetFrameRate) {
    // Waiting comes before polling, so that the frame works with input that arrived during the
    // wait.
    WaitForFrame(_events->IsInBackground() ? BackgroundFrameRate : targetFrameRate);

    _web.Poll();
    // Refusals come a frame after `Send`, so a caller sees a response that is still open at first,
    // as with a real request.
    for (const auto& response : std::exchange(_refused, {})) {
        *response = {.isDone = true, .error = "The game was started offline"};
    }

    std::vector<DeviceEvent> events = _events->Poll();
    // Every device event counts here, a change of focus as well as a key.
    if (!events.empty()) {
        _lastInput = Clock();
    }
    MeasureScreen();
    if (Clock() >= _checkDue) {
        CheckSurroundings();
    }
    return events;
}

bool WindowDevice::BeginDrawing() {
    if (_events->IsInBackground()) {
        return false;
    }
    _window->Bind();
    return true;
}

void WindowDevice::EndDrawing() {
    SDL_GL_SwapWindow(_window->Handle());
}

double WindowDevice::Clock() const {
    // The steady clock does not jump when the calendar time is set.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::int64_t WindowDevice::CalendarTime() const {
    return std::time(nullptr);
}

std::uint64_t WindowDevice::RandomSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

void WindowDevice::SetCursorLocked(bool locked) {
    SDL_ShowCursor(locked ? SDL_DISABLE : SDL_ENABLE);
    SDL_SetWindowMouseGrab(_window->Handle(), locked ? SDL_TRUE : SDL_FALSE);
}

std::shared_ptr<const WebResponse> WindowDevice::Send(const WebRequest& request) {
    if (_options.isOffline) {
        return _refused.emplace_back(std::make_shared<WebResponse>());
    }
    return _web.Send(request);
}

bool WindowDevice::OpenLink(const std::string& url) {
    // The library passes the link to the system's opener as one argument, without a shell.
    return !_options.isOffline && MayOpenLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

/// Frames keep to a fixed beat. One that comes late moves the beat instead of rushing the next.
void WindowDevice::WaitForFrame(int framesPerSecond) {
    // A frame that is already late gives a negative time, which returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(_frameDue - Clock()));
    // A rate of zero or less means no limit.
    const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
    // Being up to a quarter of a period late leaves the beat alone. At 50 frames a second the
    // period is 0.02: due at 1.000 and awake at 1.001, the next is due at 1.020. Awake at 1.015,
    // the beat moves to 1.010 and the next is due at 1.030.
    _frameDue = std::max(_frameDue, Clock() - period / 4) + period;
}

void WindowDevice::MeasureScreen() {
    _screen.size = _window->Size();
    _screen.safeArea = {{0, 0}, _screen.size};
}

void WindowDevice::CheckSurroundings() {
    _checkDue = Clock() + CheckInterval;
    _isReachable = !_options.isOffline && HasNetworkAddress();

    float dotsPerInch = 0;
    const int display = SDL_GetWindowDisplayIndex(_window->Handle());
    // A failed or zero reading keeps the last good one.
    if (SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) == 0 && dotsPerInch > 0) {
        _screen.dotsPerInch = dotsPerInch;
    }

    // Without a timeout the screen is kept awake for good. With 30 seconds and the last input at
    // 100, the first check from 130 on lets it sleep, and the first check after new input wakes
    // the block again.
    if (_sleepTimeout && Clock() - _lastInput >= *_sleepTimeout) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace nightlark
