/*
 * Lays out a text's glyphs and, where asked, sizes one side of its rectangle to them. LayOut and
 * FitRect each remember the room they last worked with, and a new text has to clear both before
 * the rectangle is fitted again.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/internal/rich_text.h"
#include "engine/canvas/internal/text_layout.h"

namespace nightlark {
namespace {

constexpr float Boundless = 1e5f;  // units

}  // namespace

Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _size);
    fields.Optional("font", _font);
    fields.Optional("align", _align);
    fields.Optional("wraps", _wraps);
    fields.Optional("hasShadow", _hasShadow);
    fields.Optional("fit", _fit);
    fields.Check(_size > 0, "the size is above 0");
}

void Text::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    _layout.reset();
    _fittedAcross.reset();
    FitRect();
}

std::string Text::PlainText() const {
    return WithoutTags(_text);
}

const TextLayout& Text::LayOut(Vec2 size) const {
    if (!_layout || size != _layoutRoom) {
        _layout = std::make_unique<TextLayout>(LayOutAfresh(size));
        _layoutRoom = size;
    }
    return *_layout;
}

TextLayout Text::LayOutAfresh(Vec2 room) const {
    return LayOutText(_text, {_font, _size, AnchorPoint(_align), _wraps}, room);
}

void Text::FitRect() {
    UiRect* rect = _fit == Fit::None ? nullptr : Find<UiRect>();
    if (!rect) {
        return;
    }
    const int axis = _fit == Fit::Width ? 0 : 1;
    // Both components start as the other side's length, so room.x holds it whichever axis is
    // fitted. With Fit::Height and a width of 300, the room goes from (300, 300) to (300, 1e5),
    // and the layout's height becomes the rectangle's.
    Vec2 room(rect->Length(1 - axis));
    if (_fittedAcross != room.x) {
        _fittedAcross = room.x;
        room[axis] = Boundless;
        rect->SetLength(axis, LayOutAfresh(room).size[axis]);
    }
}

}  // namespace nightlark
