// The real machine: a window, its fingers, mouse and keys, the speakers and the network.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/web_client.h"

namespace nightlark {

class GlWindow;
class WindowEvents;

class WindowDevice final : public Device {
public:
    struct Options {
        std::string title;
        Vec2 size{1280, 720};
        bool isFullscreen = false;
        /// No reachability, and no request leaves the machine.
        bool isOffline = false;
        std::string dataFolder;
    };

    /// Throws `std::runtime_error` with one line when there is no display or no GL.
    explicit WindowDevice(Options options);
    ~WindowDevice() override;

    std::vector<DeviceEvent> BeginFrame(int targetFrameRate) override;
    bool BeginDrawing() override;
    void EndDrawing() override;
    double Clock() const override;
    std::int64_t CalendarTime() const override;
    std::uint64_t RandomSeed() override;
    ScreenInfo Screen() const override { return _screen; }
    void SetSleepTimeout(std::optional<int> seconds) override { _sleepTimeout = seconds; }
    void SetCursorLocked(bool locked) override;
    SoundOutput Sound() const override { return SoundOutput::Speakers; }
    const std::string& DataFolder() const override { return _options.dataFolder; }
    bool IsInternetReachable() const override { return _isReachable; }
    std::shared_ptr<const WebResponse> Send(const WebRequest& request) override;
    bool OpenLink(const std::string& url) override;

private:
    void WaitForFrame(int framesPerSecond);
    void MeasureScreen();
    /// What is too slow, or too dull, to look at in every frame.
    void CheckSurroundings();

    Options _options;
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<WindowEvents> _events;
    WebClient _web;
    std::vector<std::shared_ptr<WebResponse>> _refused;
    ScreenInfo _screen;
    bool _isReachable = false;
    std::optional<int> _sleepTimeout;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    // On the device's clock.
    double _frameDue = 0;
    double _checkDue = 0;
    double _lastInput = 0;
};

}  // namespace nightlark
