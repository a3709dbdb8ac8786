// The state of the fingers and keys in this frame.
#pragma once

#include <string_view>
#include <vector>

#include "engine/device/device.h"

namespace nightlark {

class Input {
public:
    /// "Horizontal" or "Vertical": -1, 0 or 1, from WASD and the arrows. Any other name is 0.
    static float Axis(std::string_view name);
    /// "Jump" is the space bar. Any name may also be held as a virtual button.
    static bool IsButtonHeld(std::string_view name);

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool IsAnyKeyHeld();

    /// True while any finger is down.
    static bool IsPrimaryPointerHeld();
    /// What the fingers did since the last frame, in order.
    static const std::vector<PointerChange>& PointerChanges();

private:
    friend class Application;

    static void BeginFrame();
    static void Apply(const PointerChange& change);
    static void Apply(const KeyChange& change);
    /// For when the application can no longer see the releases.
    static void ReleaseEverything();
};

}  // namespace nightlark
