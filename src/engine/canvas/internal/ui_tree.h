// The interface as it stands this moment, flattened into drawing order.
#pragma once

#include <vector>

#include "engine/canvas/internal/placement.h"

namespace nightlark {

class Button;
class Canvas;
class Image;
class Text;
class UiLayout;
class UiOutline;

/// An active object, with what it takes from its ancestors and those of its parts that are enabled.
struct UiNode {
    Object* object = nullptr;
    Placement placement;
    Rect clip;  // pixels
    float alpha = 1;
    bool blocksTouches = true;
    bool isControl = false;
    const Image* image = nullptr;
    const Text* text = nullptr;
    const UiOutline* outline = nullptr;
    const Button* button = nullptr;

    bool IsVisible() const;
};

class UiTree {
public:
    static UiTree& Current();

    void Add(Canvas& canvas);
    void Add(UiLayout& layout);

    void ArrangeLayouts();
    /// Leaves out the branches that can be neither seen nor touched.
    std::vector<UiNode> Flatten() const;

private:
    std::vector<Ref<Canvas>> _canvases;  // lowest first
    std::vector<Ref<UiLayout>> _layouts;
};

}  // namespace nightlark
