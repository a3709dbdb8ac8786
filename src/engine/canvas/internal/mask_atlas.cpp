/*
 * Rasterizes corners and glyphs into masks and packs them into one sheet, shelf after shelf. `Of`
 * looks the variant up in its map and, when it is new, rasterizes and adds it. Nothing is evicted:
 * a mask that finds no room leaves an empty cell in the map, and `IsFull` holds until `Clear`
 * drops the sheet and both maps together.
 */
#include "engine/canvas/internal/mask_atlas.h"

#include <algorithm>

namespace nightlark {
namespace {

/// Texels around each mask, so that filtering at its edge never reads a neighbour.
constexpr int Gutter = 1;

// The corner moves out with the edge: a margin of 2 turns a 10 by 12 mask at (1, 9) into 14 by 16
// at (-1, 11).
Mask Padded(const Mask& mask, int margin) {
    Mask padded{.size = mask.size + 2 * margin,
                .corner = mask.corner + glm::ivec2(-margin, margin)};
    padded.coverage.resize(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    for (int row = 0; row < mask.size.y; ++row) {
        std::copy_n(mask.coverage.begin() + row * mask.size.x, mask.size.x,
                    padded.coverage.begin() + (row + margin) * padded.size.x + margin);
    }
    return padded;
}

Mask Softened(const Mask& glyph, int reach) {
    Mask mask = Padded(glyph, 2 * reach);
    const int count = static_cast<int>(mask.coverage.size());
    // The padding is as wide as the blur spreads, so a row never bleeds into the next.
    for (const int stride : {1, mask.size.x, 1, mask.size.x}) {
        const std::vector<std::uint8_t> source = mask.coverage;
        for (int index = 0; index < count; ++index) {
            int sum = 0;
            for (int tap = index - reach * stride; tap <= index + reach * stride; tap += stride) {
                sum += tap >= 0 && tap < count ? source[tap] : 0;
            }
            // Each pass averages 2 * reach + 1 taps and brightens by 5/4, which fattens the
            // strokes. With a reach of 1, a lone 255 becomes 1275 / 12 = 106, and three in a row
            // are capped at 255.
            mask.coverage[index] = std::min(255, sum * 5 / (4 * (2 * reach + 1)));
        }
    }
    return mask;
}

// `depth` is the distance inside the edge, negative outside. With radius 10, the point (20, 15)
// has `beyond` (-10, -5) and depth 10 - 0 + 5 = 15, while (0, 0) gives 10 - 14.1 = -4.1.
float Coverage(const Corner& corner, Vec2 fromCorner) {
    const auto radius = static_cast<float>(corner.radius);
    const Vec2 beyond = radius - fromCorner;
    const float depth =
        radius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
    const auto within = [blur = static_cast<float>(corner.blur)](float inside) {
        return blur > 0 ? glm::smoothstep(-blur, blur, inside) : Clamp01(inside + 0.5f);
    };
    // Taking away what lies deeper than the border leaves a ring.
    const float hollow = corner.border > 0 ? within(depth - static_cast<float>(corner.border)) : 0;
    const float covered = within(depth) - hollow;
    return corner.isHole ? 1 - covered : covered;
}

Mask Rasterize(const Corner& corner) {
    const int side = std::min(corner.Outside() + corner.Inside() + 2 * Gutter, MaskSheet::Side);
    // Texel centres lie at half pixels. With radius 8 and no blur, `Outside` is 1 and `edge` 1.5,
    // so texel 2 is the first inside, half a pixel deep.
    const float edge = static_cast<float>(corner.Outside() + Gutter) - 0.5f;
    Mask mask{.size = {side, side}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            mask.coverage.push_back(std::lround(255 * Coverage(corner, Vec2(x, y) - edge)));
        }
    }
    return mask;
}

Mask Rasterize(const GlyphVariant& glyph) {
    const float size = static_cast<float>(glyph.quarterPixelsPerEm) / 4;
    const float shift = static_cast<float>(glyph.shift) / GlyphVariant::Shifts;
    const Mask mask =
        Fonts::Current().Rasterize({glyph.face, glyph.index}, size, shift, glyph.isItalic);
    // The blur grows with the text: 30 pixels give 2, and 56 or more give 4.
    const int reach = std::clamp(static_cast<int>(size / 14), 1, 4);
    // Half of this padding is the gutter; the other half keeps the edge smooth when it is turned.
    return Padded(glyph.isShadow ? Softened(mask, reach) : mask, 2 * Gutter);
}

}  // namespace

MaskAtlas::Cell MaskAtlas::Of(const Corner& corner) {
    const auto [entry, isNew] = _corners.try_emplace(corner);
    return isNew ? entry->second = Add(Rasterize(corner)) : entry->second;
}

MaskAtlas::Cell MaskAtlas::Of(const GlyphVariant& glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(glyph);
    return isNew ? entry->second = Add(Rasterize(glyph)) : entry->second;
}

MaskAtlas::Cell MaskAtlas::Add(const Mask& mask) {
    if (_cursor.x + mask.size.x > MaskSheet::Side) {
        // The next shelf starts where the tallest mask of this one ends.
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    }
    if (mask.size.x > MaskSheet::Side || _cursor.y + mask.size.y > MaskSheet::Side) {
        _isFull = true;
        return {};
    }
    _sheet.coverage.resize(std::size_t{MaskSheet::Side} * MaskSheet::Side);
    for (int row = 0; row < mask.size.y; ++row) {
        std::copy_n(mask.coverage.begin() + row * mask.size.x, mask.size.x,
                    _sheet.coverage.begin() + (_cursor.y + row) * MaskSheet::Side + _cursor.x);
    }
    _sheet.firstChangedRow = std::min(_sheet.firstChangedRow, _cursor.y);
    _sheet.endChangedRow = std::max(_sheet.endChangedRow, _cursor.y + mask.size.y);

    // The cell leaves out the gutter: a 12 by 12 mask placed at (0, 0) gives 10 by 10 texels from
    // (1, 1).
    const Cell cell{.texels = {_cursor + Gutter, mask.size - 2 * Gutter},
                    .corner = mask.corner + glm::ivec2(Gutter, -Gutter)};
    _cursor.x += mask.size.x;
    _shelfHeight = std::max(_shelfHeight, mask.size.y);
    return cell;
}

}  // namespace nightlark
