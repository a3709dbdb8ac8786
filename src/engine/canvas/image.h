// A sprite drawn over an interface object's rectangle. Images are also what fingers land on.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace nightlark {

/// The side from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// How an image is shaded. It is a value, so every image has parameters of its own.
struct ImageMaterial {
    enum class Shader {
        Plain,
        /// Leaves a hole at "_CutoutCenter" of "_CutoutSize" whose edge fades over "_Softness", all
        /// in fractions of the screen.
        Cutout,
    };

    Shader shader = Shader::Plain;
    std::map<std::string, Vec4, std::less<>> parameters;

    /// Zero for one that was never set.
    Vec4 Parameter(std::string_view name) const;
};

class Image final : public Graphic {
public:
    /// Extras that only content sets.
    struct Style {
        std::optional<nightlark::Color> shade;  // multiplies the colour more and more downwards
        std::optional<nightlark::Color> rim;    // a thin line just inside a shape's edge
        float rimWidth = 2;
        float shadow = 0;    // how far a soft shadow spreads
        float rounding = 0;  // the radius of the corners of a scene's picture
    };

    const nightlark::Sprite& Sprite() const { return _sprite; }
    void SetSprite(nightlark::Sprite sprite) { _sprite = std::move(sprite); }
    /// A shape that keeps its aspect is drawn square.
    bool KeepsAspect() const { return _keepsAspect; }
    void SetKeepsAspect(bool keeps) { _keepsAspect = keeps; }
    /// Divides the size of a shape's corners and border.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }
    const Style& Look() const { return _style; }
    ImageMaterial& Material() { return _material; }
    const ImageMaterial& Material() const { return _material; }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// The part of `whole` that the fill amount leaves.
    Rect FilledPart(Rect whole) const;
    /// Its children are seen and touched only within the filled part.
    bool ClipsChildren() const { return _clipsChildren; }

    /// By default an image catches touches when its own object has a pointer handler. How
    /// transparent it is makes no difference.
    void SetCatchesTouches(bool catches) { _catchesTouches = catches; }
    /// Narrows what it catches to the screen points for which `test` holds.
    void SetHitTest(std::function<bool(Vec2)> test) { _hitTest = std::move(test); }
    bool Catches(Vec2 screenPoint) const;

    void Describe(Fields& fields) override;

private:
    nightlark::Sprite _sprite = nightlark::Sprite::Shape();
    Style _style;
    ImageMaterial _material;
    bool _keepsAspect = false;
    float _pixelsPerUnitMultiplier = 1;
    float _fillAmount = 1;
    FillOrigin _fillFrom = FillOrigin::Left;
    bool _clipsChildren = false;
    std::optional<bool> _catchesTouches;
    std::function<bool(Vec2)> _hitTest;
};

}  // namespace nightlark
