// The canvas's share of a frame: routing the fingers, laying out and drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/internal/mask_atlas.h"
#include "engine/canvas/internal/pointer_router.h"
#include "engine/render/painter/painter.h"
#include "engine/scene/module.h"

namespace nightlark {

class CanvasModule final : public Module {
public:
    struct Label {
        Rect area;  // pixels from the top left
        std::string text;
    };

    PointerRouter pointers;
    std::vector<Label> labels;

    CanvasModule();

    void HandleInput() override;
    void Arrange() override;
    void Draw() override;

private:
    void FillDrawList();

    DrawList _list;
    bool _hadCover = false;
    MaskAtlas _atlas;
    std::unique_ptr<Painter> _painter;
};

}  // namespace nightlark
