/*
 * Runs frames on a clock that moves only in `BeginFrame`, by a set step, so that time does not
 * depend on the speed of the machine. Events and requests wait in lists until the next
 * `BeginFrame`, which answers the requests and hands over the events. The GL window is made by the
 * first frame that is drawn, so a run without drawing needs no GL.
 */
#include "engine/device/virtual_device.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/device/internal/gl_window.h"
#include "engine/device/internal/gpu_waits.h"
#include "engine/device/links.h"

namespace nightlark {
namespace {

constexpr std::int64_t NewYear2026 = 1767225600;

WebResponse AnswerAsAnEmptyWeb(const WebRequest& request) {
    return {.status = request.method == WebRequest::Method::Head ? 204 : 404};
}

}  // namespace

VirtualDevice::VirtualDevice(std::string dataFolder)
    : server(AnswerAsAnEmptyWeb), _dataFolder(std::move(dataFolder)) {}

// Defined here, where `GlWindow` is a complete type that the unique pointer can delete.
VirtualDevice::~VirtualDevice() = default;

std::vector<DeviceEvent> VirtualDevice::BeginFrame(int /*targetFrameRate*/) {
    _clock += frameTime;
    // The list is swapped out first, so a request sent by `server` while it answers waits for the
    // next frame instead of growing the list being walked.
    for (const auto& [request, response] : std::exchange(_requests, {})) {
        *response = isReachable ? server(request) : WebResponse{.error = "The device is offline."};
        // Set after the assignment, which replaces the whole response, so `server` need not set
        // it.
        response->isDone = true;
    }
    return std::exchange(_events, {});
}

bool VirtualDevice::BeginDrawing() {
    if (!isDrawing) {
        return false;
    }
    if (!_window) {
        _window = std::make_unique<GlWindow>("", screenSize, GlWindow::Mode::Offscreen);
    } else if (_window->Size() != screenSize) {
        _window->Reopen(screenSize);
    }
    _window->Bind();
    return true;
}

void VirtualDevice::EndDrawing() {
    // Must live until `glFinish` returns, as its lifetime is what marks the wait.
    const DeviceWait wait;
    glFinish();
}

std::int64_t VirtualDevice::CalendarTime() const {
    return NewYear2026 + static_cast<std::int64_t>(_clock);
}

ScreenInfo VirtualDevice::Screen() const {
    return {.size = screenSize, .safeArea = {{0, 0}, screenSize}};
}

std::shared_ptr<const WebResponse> VirtualDevice::Send(const WebRequest& request) {
    // The caller shares the very object that `BeginFrame` fills in later.
    return _requests.emplace_back(request, std::make_shared<WebResponse>()).second;
}

bool VirtualDevice::OpenLink(const std::string& url) {
    if (!MayOpenLink(url)) {
        return false;
    }
    openedLinks.push_back(url);
    return true;
}

Bitmap VirtualDevice::Screenshot() const {
    return _window ? _window->ReadPixels() : Bitmap{};
}

}  // namespace nightlark
