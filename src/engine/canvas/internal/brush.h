// Adds the shapes, glyphs and pictures of one interface object to a draw list.
#pragma once

#include "engine/canvas/internal/mask_atlas.h"
#include "engine/canvas/internal/placement.h"
#include "engine/canvas/internal/text_layout.h"
#include "engine/canvas/sprite.h"

namespace nightlark {

/// Takes units from the object's pivot. It works in the pixels that those would be without any
/// object's scale, and keeps to whole ones, so whatever stands still is crisp.
class Brush {
public:
    /// Whether the middle of a shape is needed, or will be hidden anyway.
    enum class Middle { Draw, Skip };

    Brush(DrawList& list, MaskAtlas& atlas, const Placement& placement, Rect clip);

    /// Nothing is drawn outside this.
    void CropTo(Rect area) { _crop = ToPixels(area); }
    void SetColor(Color color) { SetColors(color, color); }
    /// From the top of the object's rectangle to its bottom.
    void SetColors(Color top, Color bottom);

    void DrawShape(Rect area, const Sprite& shape, Middle middle = Middle::Draw);
    /// Covers `area` but for a hole with round corners and a soft edge.
    void DrawAroundHole(Rect area, Rect hole, float radius, float softness);
    /// `part` is in fractions of the picture.
    void DrawPicture(Rect area, const Bitmap& picture, Rect part, float radius);
    void DrawGlyph(const TextLayout::Placed& glyph, Vec2 origin, bool asShadow);

private:
    Rect ToPixels(Rect area) const;
    int ToPixels(float length) const;
    void AddSlices(Rect area, Corner corner, Middle middle);
    void AddFlat(Rect area);
    /// `from` and `to` are the texels at the area's bottom left and top right.
    void AddQuad(DrawList::Fill fill, Rect area, Vec2 from, Vec2 to);
    void AddVertex(const DrawList::Paint& paint, Vec2 point, Vec2 texel);

    DrawList& _list;
    MaskAtlas& _atlas;
    float _scale;          // pixels to a unit
    Placement _placement;  // in pixels
    Vec2 _snap;            // what was rounded off the origin
    DrawList::Fill _maskFill = DrawList::Fill::Mask;
    Rect _clip;
    std::optional<Rect> _crop;
    Vec4 _top;  // premultiplied, like the bottom
    Vec4 _bottom;
};

}  // namespace nightlark
