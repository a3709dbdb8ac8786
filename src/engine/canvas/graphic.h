// What images and texts have in common.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

// Holds one colour whose alpha can be changed alone. A subclass that overrides Describe must call
// this one, as Image does, or "color" is lost.
class Graphic : public Component {
public:
    nightlark::Color Color() const { return _color; }
    void SetColor(nightlark::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    void Describe(Fields& fields) override { fields.Optional("color", _color); }

private:
    nightlark::Color _color;
};

}  // namespace nightlark
