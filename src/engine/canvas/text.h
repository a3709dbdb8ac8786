// UTF-8 text, wrapped within an interface object's rectangle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_rect.h"

namespace nightlark {

struct TextLayout;

enum class Typeface { Body, Bold, Title };

/// Knows the tags `<color=#RRGGBB>`, `<size=120%>`, `<i>` and `<sprite name="icon">`. A stray
/// closing tag is dropped, and anything else in angle brackets is drawn as written. A text that is
/// too big for its rectangle shrinks.
class Text final : public Graphic {
public:
    /// The side of the rectangle that follows the text.
    enum class Fit { None, Width, Height };

    Text();
    ~Text() override;

    const std::string& Value() const { return _text; }
    void SetText(std::string text);
    /// As a reader sees it: without its tags.
    std::string PlainText() const;

    bool HasShadow() const { return _hasShadow; }
    /// A colour laid over the glyphs, words and icons alike, as if they lay beneath it. A button
    /// dims its label this way, by less than its face where the face's veil would drown it.
    nightlark::Color Veil() const { return _veil; }
    void SetVeil(nightlark::Color veil) { _veil = veil; }
    /// The glyphs for a rectangle of this size. They are kept until the text or the size changes.
    const TextLayout& LayOut(Vec2 size) const;
    /// Resizes the rectangle as `fit` asks. Setting the text does this, and so does a layout.
    void FitRect();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { FitRect(); }

    TextLayout LayOutAfresh(Vec2 room) const;

    std::string _text;
    float _size = 24;  // interface units
    Typeface _font = Typeface::Body;
    Anchor _align = Anchor::Center;
    bool _wraps = true;
    bool _hasShadow = false;
    Fit _fit = Fit::None;
    nightlark::Color _veil{0, 0, 0, 0};
    mutable std::unique_ptr<TextLayout> _layout;
    mutable Vec2 _layoutRoom;
    std::optional<float> _fittedAcross;  // the other side's length when it was last fitted
};

}  // namespace nightlark
