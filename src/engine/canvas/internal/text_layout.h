// Breaks a text into lines and places its glyphs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/internal/fonts.h"

namespace nightlark {

struct TextStyle {
    Typeface font = Typeface::Body;
    float size = 24;
    Vec2 alignment{0.5f};  // 0 is left or bottom, 1 is right or top
    bool wraps = true;
};

struct TextLayout {
    struct Placed {
        Glyph glyph;
        Vec2 pen;  // on the baseline, in units from the bottom left of the room
        float size = 0;
        std::optional<Color> color;
        bool isItalic = false;
    };

    std::vector<Placed> glyphs;
    Vec2 size;  // of all the lines together
};

/// Shrinks the text, to half at most, until it fits the room without a word being broken.
TextLayout LayOutText(std::string_view text, TextStyle style, Vec2 room);

}  // namespace nightlark
