// The root of a tree of interface objects.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nightlark {

/// Covers the screen. Its objects are drawn parents first and siblings in order. A canvas under
/// another one is a root all the same: it takes nothing from its ancestors but being active.
class Canvas final : public Component {
public:
    /// The screen is at least this many interface units wide and high, and exactly so one way.
    static constexpr float LeastWidth = 960;
    static constexpr float LeastHeight = 720;

    /// Pixels to an interface unit.
    static float ScaleFactor();
    /// The screen in interface units.
    static Vec2 Size();

    /// A higher canvas is drawn over a lower one and is touched first.
    int Order() const { return _order; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    int _order = 0;
};

/// Draws a plain label over everything, in this frame only. `area` is in pixels from the top left.
void DrawLabel(Rect area, std::string text);

}  // namespace nightlark
