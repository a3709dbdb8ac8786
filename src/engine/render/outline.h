// A highlight around the models on and under its object, shown while the component is enabled.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// It starts disabled unless content says `enabled: true`.
class Outline final : public Component {
public:
    Outline();

    void Describe(Fields& fields) override;

    nightlark::Color Color() const { return _color; }
    float Width() const { return _width; }

private:
    void OnEnable() override;
    void OnDisable() override;

    nightlark::Color _color{1.0f, 0.82f, 0.36f};
    float _width = 4;  // pixels on a screen of 720 lines
};

}  // namespace nightlark
