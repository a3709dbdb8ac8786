// A glowing line through points in world space, shown while the component is enabled.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nightlark {

class LineRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    nightlark::Color Color() const { return _color; }
    float Width() const { return _width; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vec3> _points;
    nightlark::Color _color;
    float _width = 0.05f;  // metres, with its glow
};

}  // namespace nightlark
