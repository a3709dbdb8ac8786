// Turns the window system's events into the device's.
#pragma once

#include <map>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/internal/gl_window.h"

namespace nightlark {

class WindowEvents {
public:
    explicit WindowEvents(const GlWindow& window);

    std::vector<DeviceEvent> Poll();
    /// Minimised, or sent to the background.
    bool IsInBackground() const { return _isInBackground; }

private:
    void Translate(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnMouse(PointerPhase phase, int x, int y);
    void OnFinger(PointerPhase phase, const SDL_TouchFingerEvent& event);
    void SetInBackground(bool isInBackground);

    const GlWindow& _window;
    std::vector<DeviceEvent> _events;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingerIds;
    int _nextFingerId = 1;  // the mouse is 0
    bool _isMouseHeld = false;
    bool _isInBackground = false;
};

}  // namespace nightlark
