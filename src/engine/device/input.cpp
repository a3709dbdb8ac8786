/*
 * Turns device events into the state that the application can ask for during a frame. BeginFrame
 * has to run before the frame's events are applied, as it empties the lists of what is new, while
 * held keys and fingers carry over. The state belongs to the running application, not to the
 * process.
 */
#include "engine/device/input.h"

#include <map>
#include <set>

#include "engine/device/virtual_buttons.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

struct InputState {
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;  // in this frame
    std::map<int, Vec2> fingers;
    std::vector<PointerChange> pointerChanges;
};

InputState& State() {
    return PerApplication<InputState>();
}

float EitherHeld(Key letter, Key arrow) {
    return Input::IsKeyHeld(letter) || Input::IsKeyHeld(arrow) ? 1 : 0;
}

}  // namespace

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") {
        // Opposite directions cancel out, and two keys for the same one count once: D with the
        // left arrow is 0, D with the right arrow is 1.
        return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
    }
    if (name == "Vertical") {
        return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
    }
    return 0;
}

bool Input::IsButtonHeld(std::string_view name) {
    return (name == "Jump" && IsKeyHeld(Key::Space)) || VirtualButtons::Current().IsHeld(name);
}

bool Input::IsKeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

bool Input::WasKeyPressed(Key key) {
    return State().pressedKeys.contains(key);
}

bool Input::IsAnyKeyHeld() {
    // A key that went down and up within one frame is no longer held, but still counts through the
    // pressed keys.
    return !State().heldKeys.empty() || !State().pressedKeys.empty();
}

bool Input::IsPrimaryPointerHeld() {
    return !State().fingers.empty();
}

const std::vector<PointerChange>& Input::PointerChanges() {
    return State().pointerChanges;
}

void Input::BeginFrame() {
    State().pressedKeys.clear();
    State().pointerChanges.clear();
}

void Input::Apply(const PointerChange& change) {
    InputState& state = State();
    // Every finger is seen to go down once, move, and end once, whatever the device reports.
    if (state.fingers.contains(change.id) == (change.phase == PointerPhase::Down)) {
        // Reached by a second Down of the same finger, and by a Move, Up or Cancel of one that is
        // not down.
        return;
    }
    if (change.phase == PointerPhase::Down || change.phase == PointerPhase::Move) {
        state.fingers[change.id] = change.position;
    } else {
        state.fingers.erase(change.id);
    }
    state.pointerChanges.push_back(change);
}

void Input::Apply(const KeyChange& change) {
    InputState& state = State();
    if (!change.isDown) {
        state.heldKeys.erase(change.key);
    } else if (state.heldKeys.insert(change.key).second) {
        // Only the first Down of a held key gets here, so a repeat from the keyboard is not a new
        // press.
        state.pressedKeys.insert(change.key);
    }
}

void Input::ReleaseEverything() {
    State().heldKeys.clear();
    // The loop runs over a copy because Apply erases each finger from the map. Each one ends with
    // a Cancel at its last known position, so those who follow pointer changes see it end.
    for (const auto& [id, position] : std::map(State().fingers)) {
        Apply(PointerChange{id, PointerPhase::Cancel, position});
    }
}

}  // namespace nightlark
