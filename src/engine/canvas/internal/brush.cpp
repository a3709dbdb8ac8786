/*
 * Turns shapes, pictures and glyphs into coloured triangles. Areas in units are first rounded to
 * pixels, then cut into quads that read a mask from the atlas or are filled flat. AddQuad applies
 * the crop, and AddVertex adds the colour, moves the point to the screen and extends or starts a
 * batch. Colours and crop are state of the brush: they must be set before the drawing they are
 * meant for, and stay until changed.
 */
#include "engine/canvas/internal/brush.h"

#include <algorithm>

#include "engine/canvas/canvas.h"

namespace nightlark {
namespace {

using Fill = DrawList::Fill;

/// Square pixels from which skipping the mask pays for starting a new batch.
constexpr float LargeArea = 5000;
constexpr int StepsAroundCorner = 6;
constexpr float LargestGlyph = 600;  // pixels to the em

// Half transparent white becomes 0.5 in all four channels.
Vec4 Premultiplied(Color color) {
    return glm::clamp(Vec4(color.r, color.g, color.b, 1), 0.0f, 1.0f) * Clamp01(color.a);
}

int HalfOfShorterSide(Rect area) {
    return static_cast<int>(std::min(area.size.x, area.size.y) / 2);
}

}  // namespace

Brush::Brush(DrawList& list, MaskAtlas& atlas, const Placement& placement, Rect clip)
    : _list(list),
      _atlas(atlas),
      _scale(Canvas::ScaleFactor()),
      _placement(placement),
      _clip(clip) {
    // The axes arrive in screen pixels to a unit. Points will be given in pixels, so the scale
    // must come out or it would count twice.
    _placement.right /= _scale;
    _placement.up /= _scale;
    // Only an object that is neither turned nor scaled can line up with the pixel grid. An origin
    // at 10.3 then becomes 10, and ToPixels adds the 0.3 back before it rounds.
    if (glm::distance(_placement.right, Vec2(1, 0)) + glm::distance(_placement.up, Vec2(0, 1)) <
        1e-4f) {
        _placement.origin = glm::round(placement.origin);
        _snap = placement.origin - _placement.origin;
        _maskFill = Fill::AlignedMask;
    }
    // This has to follow the lines above, since ToPixels uses _snap.
    _placement.rect = ToPixels(placement.rect);
}

void Brush::SetColors(Color top, Color bottom) {
    _top = Premultiplied(top);
    _bottom = Premultiplied(bottom);
}

Rect Brush::ToPixels(Rect area) const {
    // The size is rounded by itself, or a moving object would wobble by a pixel.
    return {glm::round(area.min * _scale + _snap), glm::round(area.size * _scale)};
}

int Brush::ToPixels(float length) const {
    // A thin line must not vanish: 0.2 units at a scale of 1.5 are 0.3 pixels, and become 1.
    return length > 0 ? std::max(1, static_cast<int>(std::lround(length * _scale))) : 0;
}

void Brush::DrawShape(Rect area, const Sprite& shape, Middle middle) {
    const Rect pixels = ToPixels(area);
    // Opposite corners must not overlap, so an area of 30 by 20 pixels has a radius of at most 10.
    const Corner corner{std::min(ToPixels(shape.radius), HalfOfShorterSide(pixels)),
                        ToPixels(shape.border), ToPixels(shape.blur)};
    if (!HasArea(pixels)) {
        return;
    }
    // A plain 100 by 60 area is drawn flat. One of 100 by 40 stays with the mask, and so can share
    // a batch with its neighbours.
    if (corner == Corner{} && pixels.size.x * pixels.size.y > LargeArea) {
        AddFlat(pixels);
    } else {
        AddSlices(pixels, corner, corner.border > 0 ? Middle::Skip : middle);
    }
}

void Brush::DrawAroundHole(Rect area, Rect hole, float radius, float softness) {
    const Rect inner = ToPixels(hole);
    const Corner corner{.radius = std::clamp(HalfOfShorterSide(inner), 0, ToPixels(radius)),
                        .blur = ToPixels(softness),
                        .isHole = true};
    // Must come first: AddSlices is cut by the crop, and the loop below reads it. It also stays in
    // force for later drawing.
    CropTo(area);
    AddSlices(inner, corner, Middle::Skip);

    // The slices already cover the soft edge outside the hole, so the flat rest begins beyond it.
    for (const Rect& rest : Around(Grown(inner, static_cast<float>(corner.Outside())), *_crop)) {
        AddFlat(rest);
    }
}

void Brush::AddSlices(Rect area, Corner corner, Middle middle) {
    const Rect cell = _atlas.Of(corner).texels;
    if (!HasArea(cell)) {
        return;
    }
    // Reading the mask is what costs, so along the sides it is read no deeper than it changes.
    const auto outside = static_cast<float>(corner.Outside());
    // reach is the size of a corner piece and side the depth of the strips between corners. Take
    // an area of 100 by 100 with a reach of 20 and a side of 5: straight runs from 20 to 80 and
    // solid from 5 to 95, both ways.
    const Vec2 reach = glm::min(Vec2(static_cast<float>(corner.Inside())), area.size * 0.5f);
    const Vec2 side = glm::min(Vec2(static_cast<float>(corner.SideDepth())), reach);
    const Vec2 edge = cell.min + outside;
    const Rect outer = Grown(area, outside);
    const Rect straight = RectBetween(area.min + reach, area.Max() - reach);
    const Rect solid = RectBetween(area.min + side, area.Max() - side);

    if (middle == Middle::Draw) {
        const bool isFlat = solid.size.x * solid.size.y > LargeArea;
        // In that example the column is 60 by 90 and the wings are 15 by 60. Together with the
        // corners and strips they fill the area without overlap, which would show in translucent
        // colours.
        const Rect column{{straight.min.x, solid.min.y}, {straight.size.x, solid.size.y}};
        const Vec2 wing{reach.x - side.x, straight.size.y};
        for (const Rect& part : {column, Rect{{solid.min.x, straight.min.y}, wing},
                                 Rect{{straight.Max().x, straight.min.y}, wing}}) {
            // Both ends name the same texel, so the whole part has the mask's inmost value and
            // needs no change of batch.
            isFlat ? AddFlat(part) : AddQuad(_maskFill, part, edge + reach, edge + reach);
        }
    }

    // Each piece is given for the bottom left, and mirrored.
    const auto add = [&](Rect piece, Vec2 from, Vec2 to, glm::bvec2 mirrors) {
        // In an area from 0 to 100, a piece from 0 to 20 is mirrored to 80 to 100. Its texels swap
        // ends as well, so the rounding still faces outwards.
        const Vec2 min = glm::mix(piece.min, 2.0f * area.Center() - piece.Max(), mirrors);
        AddQuad(_maskFill, {min, piece.size}, glm::mix(from, to, mirrors),
                glm::mix(to, from, mirrors));
    };
    const Vec2 inmost = edge + reach;
    for (const bool far : {false, true}) {
        add(RectBetween(outer.min, straight.min), cell.min, inmost, {far, false});
        add(RectBetween(outer.min, straight.min), cell.min, inmost, {far, true});
        // Along its length a strip keeps to one row or column of texels, so it can stretch to any
        // size.
        add(RectBetween({outer.min.x, straight.min.y}, {solid.min.x, straight.Max().y}),
            {cell.min.x, inmost.y}, {edge.x + side.x, inmost.y}, {far, false});
        add(RectBetween({straight.min.x, outer.min.y}, {straight.Max().x, solid.min.y}),
            {inmost.x, cell.min.y}, {inmost.x, edge.y + side.y}, {false, far});
    }
}

void Brush::DrawPicture(Rect area, const Bitmap& picture, Rect part, float radius) {
    const Rect whole = ToPixels(area);
    const Rect shown = _crop ? Intersection(whole, *_crop) : whole;
    if (!HasArea(shown)) {
        return;
    }
    const DrawList::Paint paint{Fill::Picture, &picture, _clip};
    const auto add = [&](Vec2 point) {
        // Measured against the whole area, so a crop cuts the picture instead of squeezing it.
        // Points count upwards and picture rows downwards, hence the flip.
        const Vec2 fraction = part.min + (point - whole.min) / whole.size * part.size;
        AddVertex(paint, point, {fraction.x, 1 - fraction.y});
    };
    const auto rounding = static_cast<float>(std::min(ToPixels(radius), HalfOfShorterSide(shown)));
    // Without rounding one point makes a corner. Otherwise six points, 18 degrees apart, make the
    // arc.
    const int steps = rounding > 0 ? StepsAroundCorner : 1;
    std::vector<Vec2> outline;
    Vec2 side{1, 0};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 next{-side.y, side.x};
        // The corners go anticlockwise from the top right, each arc turning from side to next.
        const Vec2 pivot = shown.Center() + (side + next) * (shown.size * 0.5f - rounding);
        for (int step = 0; step < steps; ++step) {
            const float angle =
                glm::radians(90.0f * static_cast<float>(step) / (StepsAroundCorner - 1));
            outline.push_back(pivot + (side * std::cos(angle) + next * std::sin(angle)) * rounding);
        }
        side = next;
    }
    // The outline is convex, so a fan from its first point fills it: 4 points give 2 triangles, 24
    // give 22.
    for (std::size_t index = 2; index < outline.size(); ++index) {
        add(outline[0]);
        add(outline[index - 1]);
        add(outline[index]);
    }
}

void Brush::DrawGlyph(const TextLayout::Placed& glyph, Vec2 origin, bool asShadow) {
    const Vec2 pen = (origin + glyph.pen) * _scale + _snap;
    const float size = std::min(glyph.size * _scale, LargestGlyph);
    // Only small letters need a place within the pixel to be evenly spaced.
    const bool isFine = size < 40 && glyph.glyph.face != Face::Icons && !asShadow;
    const Vec2 whole{isFine ? std::floor(pen.x) : std::round(pen.x), std::round(pen.y)};
    const int shift = isFine ? static_cast<int>((pen.x - whole.x) * GlyphVariant::Shifts) : 0;
    // Sizes are kept in quarter pixels, so 13.1 and 13.0 share one cell.
    const MaskAtlas::Cell cell = _atlas.Of(GlyphVariant{glyph.glyph.face, glyph.glyph.index,
                                                        static_cast<int>(std::lround(size * 4)),
                                                        shift, glyph.isItalic, asShadow});
    const Rect& texels = cell.texels;
    // The glyph hangs down from cell.corner, and its texels are passed upside down because their
    // rows run downwards.
    AddQuad(_maskFill, {whole + cell.corner - Vec2(0, texels.size.y), texels.size},
            {texels.min.x, texels.Max().y}, {texels.Max().x, texels.min.y});
}

void Brush::AddFlat(Rect area) {
    // One translucent end is enough to make the whole gradient need blending.
    AddQuad(_top.a >= 1 && _bottom.a >= 1 ? Fill::Opaque : Fill::Translucent, area, {}, {});
}

void Brush::AddQuad(Fill fill, Rect area, Vec2 from, Vec2 to) {
    const Rect shown = _crop ? Intersection(area, *_crop) : area;
    if (!HasArea(shown)) {
        return;
    }
    const DrawList::Paint paint{.fill = fill, .clip = _clip};
    for (const Vec2& corner :
         {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = shown.min + shown.size * corner;
        // Taken from the uncropped area: if a crop hides the left 20 of 100 pixels that span
        // texels 0 to 50, reading starts at texel 10.
        const Vec2 texel = from + (to - from) * (point - area.min) / area.size;
        AddVertex(paint, point, texel / static_cast<float>(MaskSheet::Side));
    }
}

void Brush::AddVertex(const DrawList::Paint& paint, Vec2 point, Vec2 texel) {
    // Only the last batch may grow. Joining an earlier one with the same paint would change what
    // lies over what.
    if (_list.batches.empty() || _list.batches.back().paint != paint) {
        _list.batches.push_back({paint});
    }
    ++_list.batches.back().vertexCount;
    const Rect& rect = _placement.rect;
    // The gradient spans the object's rectangle, not the single piece, so the pieces join without
    // steps. The lower limit of 1 prevents division by zero.
    const float height = Clamp01((point.y - rect.min.y) / std::max(rect.size.y, 1.0f));
    const glm::u8vec4 color(Lerp(_bottom, _top, height) * 255.0f + 0.5f);
    _list.vertices.push_back(
        {_placement.ToScreen(point), texel, {color.r, color.g, color.b, color.a}});
}

}  // namespace nightlark
