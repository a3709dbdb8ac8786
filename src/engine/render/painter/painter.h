// Paints a draw list over whatever the screen already shows.
#pragma once

#include <unordered_map>

#include "engine/render/painter/draw_list.h"

namespace nightlark {

/// Make it, use it and destroy it with the device's GL context current.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    void Paint(const DrawList& list, MaskSheet& masks, Vec2 screenSize);

private:
    void UploadChanges(MaskSheet& masks) const;
    unsigned TextureOf(const Bitmap& picture);
    void Apply(const DrawList::Paint& paint);

    unsigned _flatProgram = 0;
    unsigned _texturedProgram = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _maskTexture = 0;
    std::unordered_map<const Bitmap*, unsigned> _pictures;
};

}  // namespace nightlark
