// The eye. It looks along its object's forward axis.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class Camera final : public Component {
public:
    /// The camera that the screen shows: the one enabled last. Null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    float FieldOfView() const { return _fieldOfView; }

    /// `point` is in pixels from the screen's bottom left. Rays start at the camera's position.
    Ray ScreenPointToRay(Vec2 point) const;
    /// `point` runs from (0, 0) at the bottom left to (1, 1) at the top right.
    Ray ViewportPointToRay(Vec2 point) const;
    /// Pixels in x and y; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 60;  // degrees from the bottom of the screen to its top
};

}  // namespace nightlark
