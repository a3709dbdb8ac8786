// The device of tests and tools: a virtual clock, scripted input, no display and no network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/device/device.h"

namespace nightlark {

class GlWindow;

class VirtualDevice final : public Device {
public:
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    float frameTime = 1.0f / 60.0f;  // seconds that each frame moves the clock on
    /// Frames are really drawn, off screen, and waited for.
    bool isDrawing = false;
    bool isReachable = true;
    SoundOutput sound = SoundOutput::None;
    /// Answers requests, a frame later. By default HEAD gets 204 and GET 404.
    std::function<WebResponse(const WebRequest&)> server;
    std::vector<std::string> openedLinks;

    explicit VirtualDevice(std::string dataFolder);
    ~VirtualDevice() override;

    /// Queues an event for the next frame.
    void Post(DeviceEvent event) { _events.push_back(event); }

    std::vector<DeviceEvent> BeginFrame(int targetFrameRate) override;
    bool BeginDrawing() override;
    void EndDrawing() override;
    double Clock() const override { return _clock; }
    std::int64_t CalendarTime() const override;
    std::uint64_t RandomSeed() override { return seed; }
    ScreenInfo Screen() const override;
    void SetSleepTimeout(std::optional<int> /*seconds*/) override {}
    void SetCursorLocked(bool /*locked*/) override {}
    SoundOutput Sound() const override { return sound; }
    const std::string& DataFolder() const override { return _dataFolder; }
    bool IsInternetReachable() const override { return isReachable; }
    std::shared_ptr<const WebResponse> Send(const WebRequest& request) override;
    bool OpenLink(const std::string& url) override;

    /// What the last drawn frame shows.
    Bitmap Screenshot() const;

private:
    std::string _dataFolder;
    double _clock = 0;
    std::vector<DeviceEvent> _events;
    std::vector<std::pair<WebRequest, std::shared_ptr<WebResponse>>> _requests;
    std::unique_ptr<GlWindow> _window;
};

}  // namespace nightlark
