// The pattern on a floor, a wall or a roof: planks, tiles, brick, wallpaper.
#pragma once

#include "engine/scene/content.h"

namespace nightlark {

/// Rows of cells with seams between them. It only lightens and darkens a face's own colour.
struct Pattern {
    Vec2 cell{1};            // metres along a row and across it
    Vec2 seam;               // metres between cells and between rows
    float seamShade = 0.6f;  // the brightness of a seam
    float stagger = 0;       // cells by which each row is shifted against the last
    float variation = 0;     // how much the cells' brightness differs at random
    float checker = 0;       // how much darker every other cell is
    float angle = 0;         // degrees by which the rows are turned
};

class Surface final : public Asset {
public:
    Pattern pattern;

    /// The one in Surfaces/ that a field names.
    static const Surface& Named(const Field& name);

    void Describe(Fields& fields) override;
};

}  // namespace nightlark
