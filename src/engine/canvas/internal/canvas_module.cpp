#include "engine/canvas/internal/canvas_module.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/node_drawing.h"
#include "engine/device/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

constexpr float LabelSize = 18;  // pixels

}  // namespace

CanvasModule::CanvasModule() {
    // Only a cover that was there in the last frame is looked for, which spares most frames the
    // search.
    PerApplication<Renderer>().isCovered = [this] {
        return _hadCover && std::ranges::any_of(UiTree::Current().Flatten(), CoversScreen);
    };
}

void CanvasModule::HandleInput() {
    labels.clear();
    pointers.Route(Input::PointerChanges());
}

void CanvasModule::Arrange() {
    UiTree::Current().ArrangeLayouts();
}

void CanvasModule::Draw() {
    FillDrawList();
    if (_atlas.IsFull()) {
        // Most of it holds sizes that are no longer shown, as after the window was resized.
        _atlas.Clear();
        FillDrawList();
    }
    if (_list.batches.empty()) {
        return;
    }
    if (!_painter) {
        _painter = std::make_unique<Painter>();
    }
    _painter->Paint(_list, _atlas.Sheet(), CurrentDevice().Screen().size);
}

void CanvasModule::FillDrawList() {
    _list.vertices.clear();
    _list.batches.clear();
    _hadCover = false;
    for (const UiNode& node : UiTree::Current().Flatten()) {
        if (CoversScreen(node)) {
            _hadCover = true;
            _list = {};
        }
        DrawNode(node, _list, _atlas);
    }

    const Placement screen = Placement::WholeScreen();
    const float scale = Canvas::ScaleFactor();
    for (const auto& [area, text] : labels) {
        Brush brush(_list, _atlas, screen, screen.ScreenBounds());
        const TextStyle style{.size = LabelSize / scale, .alignment = {0, 1}};
        const Vec2 origin{area.min.x / scale, screen.rect.size.y - area.Max().y / scale};
        DrawText(brush, LayOutText(text, style, area.size / scale), origin, Color(), true);
    }
}

}  // namespace nightlark
