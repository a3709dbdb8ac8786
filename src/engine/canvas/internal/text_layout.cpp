/*
 * Fits a text into a room and gives the position of each glyph. The text is parsed and measured
 * once, in ems, so trying a smaller size only repeats the line breaking. The first size that fits
 * is placed, or else the smallest. Lines are spans into the measured pieces, which must therefore
 * outlive the paragraph.
 */
#include "engine/canvas/internal/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/canvas/internal/rich_text.h"

namespace nightlark {
namespace {

// In ems. They put the capitals in the middle of a line, whatever the face's own metrics say.
constexpr float Ascent = 0.96f;
constexpr float LineHeight = 1.2f;
constexpr float IconDrop = 0.14f;
constexpr float IconGap = 0.15f;

constexpr float SmallestShrink = 0.5f;
constexpr float ShrinkStep = 0.05f;
constexpr float Slack = 0.01f;  // units by which rounding may overfill a room that was fitted

struct Piece {
    StyledCharacter character;
    // Empty for control characters and unknown icons. They still take an entry, so that a newline
    // reaches `BreakLines`.
    std::optional<Glyph> glyph;
    float width = 0;  // in ems of the text's size
};

struct Line {
    std::span<const Piece> pieces;
    float width = 0;  // in ems of the text's size, like the scale
    float scale = 1;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
    bool breaksWord = false;
};

std::vector<Piece> Measure(std::string_view text, Typeface font) {
    const Fonts& fonts = Fonts::Current();
    std::vector<Piece> pieces;
    for (const StyledCharacter& character : ParseRichText(text)) {
        Piece piece{character};
        if (!character.icon.empty()) {
            piece.glyph = fonts.Icon(character.icon);
            // An icon is one em wide with a gap on both sides, 1.3 ems at scale 1.
            piece.width = piece.glyph ? (1 + 2 * IconGap) * character.scale : 0;
        } else if (character.code >= U' ') {
            piece.glyph = fonts.Character(font, character.code);
            piece.width = piece.glyph->advance * character.scale;
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Spaces at the end are dropped, or they would push centered and right-aligned lines to the left.
// A line left with no pieces keeps scale 1, so a blank line has its full height.
void AddLine(Paragraph& paragraph, std::span<const Piece> pieces) {
    while (!pieces.empty() && pieces.back().character.code == U' ') {
        pieces = pieces.first(pieces.size() - 1);
    }
    Line line{.pieces = pieces, .scale = pieces.empty() ? 1.0f : 0.0f};
    for (const Piece& piece : pieces) {
        line.width += piece.width;
        line.scale = std::max(line.scale, piece.character.scale);
    }
    paragraph.lines.push_back(line);
    paragraph.size = {std::max(paragraph.size.x, line.width),
                      paragraph.size.y + line.scale * LineHeight};
}

// The pieces from `start` to `wordStart` are whole words that fit, and `wordWidth` is the width of
// what follows. With pieces one em wide and a limit of 5, `ab cde` overflows at `e`: `ab` becomes
// a line, and `cd` carries its width of 2 to the next.
Paragraph BreakLines(std::span<const Piece> pieces, float limit) {
    Paragraph paragraph;
    std::size_t start = 0;
    std::size_t wordStart = 0;
    float width = 0;
    float wordWidth = 0;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const char32_t code = pieces[index].character.code;
        if (code == U'\n') {
            AddLine(paragraph, pieces.subspan(start, index - start));
            start = wordStart = index + 1;
            width = wordWidth = 0;
            continue;
        }
        // A space never starts a new line, since it would be trimmed anyway. The first piece of a
        // line is always accepted, so even a room narrower than one character makes progress.
        if (code != U' ' && index > start && width + pieces[index].width > limit) {
            // No space has come since the line began, so the word itself is cut before this piece.
            if (wordStart == start) {
                paragraph.breaksWord = true;
                wordStart = index;
                wordWidth = 0;
            }
            AddLine(paragraph, pieces.subspan(start, wordStart - start));
            start = wordStart;
            width = wordWidth;
        }
        width += pieces[index].width;
        wordWidth += pieces[index].width;
        if (code == U' ') {
            wordStart = index + 1;
            wordWidth = 0;
        }
    }
    // A newline at the very end adds no empty line after it.
    if (start < pieces.size()) {
        AddLine(paragraph, pieces.subspan(start));
    }
    return paragraph;
}

TextLayout Place(const Paragraph& paragraph, const TextStyle& style, Vec2 room) {
    TextLayout layout{.size = paragraph.size * style.size};
    // The top edge of the block, with y pointing up. A block 40 high in a room of 100, aligned at
    // 0.5, starts at 70 and ends at 30.
    float top = layout.size.y + (room.y - layout.size.y) * style.alignment.y;
    for (const Line& line : paragraph.lines) {
        // Each line is aligned on its own. Its largest scale sets the baseline, which all its
        // characters share.
        Vec2 pen{(room.x - line.width * style.size) * style.alignment.x,
                 top - Ascent * line.scale * style.size};
        for (const auto& [character, glyph, width] : line.pieces) {
            const float size = character.scale * style.size;
            const Vec2 shift = character.icon.empty() ? Vec2() : Vec2(IconGap, -IconDrop) * size;
            if (glyph && character.code != U' ') {
                layout.glyphs.push_back(
                    {*glyph, pen + shift, size, character.color, character.isItalic});
            }
            pen.x += width * style.size;
        }
        top -= LineHeight * line.scale * style.size;
    }
    return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, TextStyle style, Vec2 room) {
    const std::vector<Piece> pieces = Measure(text, style.font);
    const float fullSize = style.size;
    for (float shrink = 1;; shrink -= ShrinkStep) {
        style.size = fullSize * shrink;
        // Dividing by the size turns the room into ems, the measure of the pieces.
        const Vec2 limit = (room + Slack) / style.size;
        const Paragraph paragraph = BreakLines(pieces, style.wraps ? limit.x : INFINITY);
        const bool fits =
            !paragraph.breaksWord && paragraph.size.x <= limit.x && paragraph.size.y <= limit.y;
        // Half a step of tolerance absorbs the rounding of repeated subtraction: 0.55 goes on, and
        // about 0.5 is the last try.
        if (fits || shrink < SmallestShrink + ShrinkStep / 2) {
            return Place(paragraph, style, room);
        }
    }
}

}  // namespace nightlark
