/*
 * Drains SDL's queue on each poll and turns what it finds into device events, gathered in one list
 * that the caller takes whole. Mouse and touch positions both become window pixels with y running
 * upwards, and both are pointer changes that differ only by number. The held mouse button, the
 * known fingers and the background state outlive a poll, because whether an event counts depends
 * on what came before it.
 */
#include "engine/device/internal/window_events.h"

#include <utility>

namespace nightlark {
namespace {

/// By its place on the keyboard, so that WASD lie together in every layout.
Key KeyAt(SDL_Scancode code) {
    // Letters keep their distance from A, so the letters in `Key` must run in alphabetical order
    // without gaps. The place of D is 3 past A and gives `Key::A` + 3.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    switch (code) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        default:
            return Key::Other;
    }
}

}  // namespace

// The window is kept by reference and asked for its size at every pointer event, so it must
// outlive this object.
WindowEvents::WindowEvents(const GlWindow& window) : _window(window) {
    // Otherwise every touch would come a second time as a click, and every click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Nothing is typed, and an input method would swallow held keys.
    SDL_StopTextInput();
}

std::vector<DeviceEvent> WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Translate(event);
    }
    // Leaves an empty list behind, so that no event is handed out twice.
    return std::exchange(_events, {});
}

void WindowEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                OnMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                        event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            OnMouse(PointerPhase::Move, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
            OnFinger(PointerPhase::Down, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            OnFinger(PointerPhase::Move, event.tfinger);
            break;
        case SDL_FINGERUP:
            OnFinger(PointerPhase::Up, event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key held down keeps sending presses marked as repeats. Dropping them leaves one
            // change per press.
            if (event.key.repeat == 0) {
                _events.emplace_back(
                    KeyChange{KeyAt(event.key.keysym.scancode), event.key.state == SDL_PRESSED});
            }
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
            break;
        case SDL_QUIT:
            _events.emplace_back(QuitRequest{});
            break;
        default:
            break;
    }
}

void WindowEvents::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetInBackground(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _events.emplace_back(FocusChange{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
            break;
        default:
            break;
    }
}

void WindowEvents::OnMouse(PointerPhase phase, int x, int y) {
    // A mouse that merely hovers sends nothing, and a release counts only after a press that was
    // seen.
    if (phase != PointerPhase::Down && !_isMouseHeld) {
        return;
    }
    _isMouseHeld = phase != PointerPhase::Up;
    // The mouse is measured in the window's points, which a dense screen draws with several pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(_window.Handle(), &points.x, &points.y);
    // The half aims at the middle of a point, and the lower limit of 1 avoids dividing by zero.
    // With 800 by 600 points drawn as 1600 by 1200 pixels, the top left point (0, 0) becomes pixel
    // (1, 1199).
    const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(glm::max(points, 1));
    _events.emplace_back(
        PointerChange{0, phase, Vec2(fraction.x, 1 - fraction.y) * _window.Size()});
}

void WindowEvents::OnFinger(PointerPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const std::pair finger(event.touchId, event.fingerId);
    if (phase == PointerPhase::Down) {
        // A finger that touches down again after lifting gets a fresh number, as its old entry is
        // gone by then.
        _fingerIds.try_emplace(finger, _nextFingerId++);
    }
    // A move or lift of a finger whose touch was never seen finds no entry and is dropped.
    if (const auto entry = _fingerIds.find(finger); entry != _fingerIds.end()) {
        _events.emplace_back(
            PointerChange{entry->second, phase, Vec2(event.x, 1 - event.y) * _window.Size()});
    }
    // Forgotten only now, since the event for the lift still needed the number.
    if (phase == PointerPhase::Up) {
        _fingerIds.erase(finger);
    }
}

void WindowEvents::SetInBackground(bool isInBackground) {
    // The same change can be reported by the window and by the system, and only the first report
    // posts an event.
    if (std::exchange(_isInBackground, isInBackground) != isInBackground) {
        _events.emplace_back(PauseChange{isInBackground});
    }
}

}  // namespace nightlark
