// Draws glyphs and corners into the mask sheet at the very size they have on screen, once each.
#pragma once

#include <compare>
#include <map>

#include "engine/canvas/internal/fonts.h"
#include "engine/render/painter/draw_list.h"

namespace nightlark {

/// One corner of a rounded rectangle, in whole pixels. The other three are its mirror images.
struct Corner {
    int radius = 0;
    int border = 0;
    int blur = 0;
    bool isHole = false;  // covers what lies outside the shape

    /// How far its mask reaches outside and inside the shape's edge.
    int Outside() const { return blur + 1; }
    int Inside() const { return std::max(radius, border) + blur + 1; }
    /// Along a straight side, nothing changes beyond this depth.
    int SideDepth() const { return border + blur + 1; }

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the comparison's own 0 for a pointer
    auto operator<=>(const Corner&) const = default;
};

struct GlyphVariant {
    static constexpr int Shifts = 3;  // positions within a pixel

    Face face = Face::Body;
    std::uint32_t index = 0;
    int quarterPixelsPerEm = 0;
    int shift = 0;
    bool isItalic = false;
    bool isShadow = false;  // fattened and blurred

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the comparison's own 0 for a pointer
    auto operator<=>(const GlyphVariant&) const = default;
};

class MaskAtlas {
public:
    struct Cell {
        Rect texels;  // from the sheet's first row
        Vec2 corner;  // as in `Mask`
    };

    MaskSheet& Sheet() { return _sheet; }

    /// The cell's first texel is the outermost one.
    Cell Of(const Corner& corner);
    Cell Of(const GlyphVariant& glyph);

    /// A mask found no room and got an empty cell.
    bool IsFull() const { return _isFull; }
    void Clear() { *this = MaskAtlas(); }

private:
    Cell Add(const Mask& mask);

    MaskSheet _sheet;
    std::map<Corner, Cell> _corners;
    std::map<GlyphVariant, Cell> _glyphs;
    glm::ivec2 _cursor;
    int _shelfHeight = 0;
    bool _isFull = false;
};

}  // namespace nightlark
