// A lamp. Its light is baked, so it neither moves nor switches.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class Light final : public Component {
public:
    Color color{1.0f, 0.8f, 0.55f};
    float intensity = 1;
    float range = 6;       // metres at which nothing is left of it
    float radius = 0.15f;  // metres; a larger lamp casts softer shadows
    float cone = 360;      // degrees of its opening, around the object's forward axis
    float halo = 0;        // metres across the glow that is drawn around it

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nightlark
