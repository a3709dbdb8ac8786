/*
 * Keeps the canvases and layouts, and flattens what is active below the canvases into one list.
 * Canvases come in their order and each parent before its children, so a later node lies above an
 * earlier one. On the way down a node takes over the clip, alpha and touch blocking of its parent
 * and derives its placement from the parent's. A branch is cut as soon as nothing in it could be
 * seen or touched.
 */
#include "engine/canvas/internal/ui_tree.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_layout.h"
#include "engine/canvas/ui_outline.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

/// The components of one object that shape the tree.
struct Frame {
    const UiRect* rect = nullptr;
    bool isCanvas = false;
    bool scrolls = false;
};

/// Much cheaper than a `dynamic_cast`, and as good for a final class.
template <class T>
const T* As(const Component& component) {
    return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

// Rects and canvases are taken before the check for being enabled, so a disabled one still counts.
void TakeComponent(const Component& component, UiNode& node, Frame& frame) {
    if (const auto* rect = As<UiRect>(component)) {
        frame.rect = rect;
    } else if (As<Canvas>(component)) {
        frame.isCanvas = true;
    } else if (!component.IsEnabled()) {
        return;
    } else if (const auto* image = As<Image>(component)) {
        node.image = image;
    } else if (const auto* text = As<Text>(component)) {
        node.text = text;
    } else if (const auto* outline = As<UiOutline>(component)) {
        node.outline = outline;
    } else if (const auto* group = As<UiGroup>(component)) {
        // Alphas multiply. Once a group stops blocking touches, no group further down can turn
        // that on again.
        node.alpha *= group->Alpha();
        node.blocksTouches = node.blocksTouches && group->BlocksTouches();
    } else if (dynamic_cast<const IPointerHandler*>(&component)) {
        // `As` matches only the exact type, so the interface needs a real cast, and so does
        // `Button` to include classes derived from it.
        node.isControl = true;
        frame.scrolls = frame.scrolls || As<ScrollArea>(component);
        if (const auto* button = dynamic_cast<const Button*>(&component)) {
            node.button = button;
        }
    }
}

void Gather(Object& object, const UiNode& parent, std::vector<UiNode>& nodes) {
    UiNode node{.object = &object,
                .clip = parent.clip,
                .alpha = parent.alpha,
                .blocksTouches = parent.blocksTouches};
    Frame frame;
    for (const auto& component : object.Components()) {
        TakeComponent(*component, node, frame);
    }
    const bool isRoot = parent.object == nullptr;
    // A canvas below another one is cut here with its branch, because `Flatten` starts from each
    // active canvas itself. An object with zero alpha stays while it blocks touches, since it can
    // still catch a finger.
    if (frame.isCanvas != isRoot || (node.alpha <= 0 && !node.blocksTouches)) {
        return;
    }
    node.placement = isRoot ? parent.placement : parent.placement.Child(object, frame.rect);
    if (node.placement.IsCollapsed()) {
        return;
    }
    // The node is copied before its clip is narrowed below, so an object's own clipping applies to
    // its children and not to itself.
    nodes.push_back(node);

    if (frame.scrolls) {
        node.clip = Intersection(node.clip, node.placement.ScreenBounds());
    } else if (node.image && node.image->ClipsChildren()) {
        const Rect filled = node.image->FilledPart(node.placement.rect);
        node.clip = Intersection(node.clip, node.placement.ScreenBounds(filled));
    }
    for (Object* child : object.Children()) {
        if (child->IsActive() && HasArea(node.clip)) {
            Gather(*child, node, nodes);
        }
    }
}

}  // namespace

// The list also holds nodes that are there only for touches or lie outside their clip; this tells
// them apart.
bool UiNode::IsVisible() const {
    return alpha > 0 && HasArea(Intersection(clip, placement.ScreenBounds()));
}

UiTree& UiTree::Current() {
    return PerApplication<UiTree>();
}

void UiTree::Add(Canvas& canvas) {
    // Null references must go first, because the search below dereferences every entry it
    // compares.
    std::erase(_canvases, Ref<Canvas>());
    // Among equal orders the new canvas goes last, and so on top.
    const auto place = std::ranges::upper_bound(_canvases, canvas.Order(), {},
                                                [](const auto& other) { return other->Order(); });
    _canvases.insert(place, &canvas);
}

void UiTree::Add(UiLayout& layout) {
    _layouts.emplace_back(&layout);
}

void UiTree::ArrangeLayouts() {
    std::erase(_layouts, Ref<UiLayout>());
    // Inner layouts are created after the outer ones, which need their sizes.
    for (std::size_t i = _layouts.size(); i-- > 0;) {
        if (_layouts[i]->IsActiveAndEnabled()) {
            _layouts[i]->Arrange();
        }
    }
}

std::vector<UiNode> UiTree::Flatten() const {
    const Placement screen = Placement::WholeScreen();
    // The null object of this node is how `Gather` recognizes the start of a walk.
    const UiNode root{.placement = screen, .clip = screen.ScreenBounds()};
    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && canvas->IsActiveAndEnabled()) {
            Gather(canvas->Owner(), root, nodes);
        }
    }
    return nodes;
}

}  // namespace nightlark
