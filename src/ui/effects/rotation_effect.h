// Spins an object for as long as it lives, on unscaled time.
#pragma once

#include "engine/scene/component.h"
#include "ui/effects/axis.h"

namespace nightlark {

class RotationEffect final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Axis _axis = Axis::Z;
    float _rotationSpeed = 90;  // degrees a second
    bool _randomStartRotate = false;
    bool _useLocalRotation = false;
};

}  // namespace nightlark
