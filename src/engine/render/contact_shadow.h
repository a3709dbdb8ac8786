// A soft dark patch on the ground under something that moves, which the bake cannot shade.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace nightlark {

class ContactShadow final : public Component {
public:
    struct Patch {
        Vec3 center;
        Vec3 normal;
        float radius = 0;
        float darkness = 0;  // 0 to 1
    };

    void Describe(Fields& fields) override;

    /// Nothing while the ground is too far below.
    const std::optional<Patch>& Cast();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> _radius;  // metres; by default it fits the models under the object
    std::optional<Patch> _patch;
    std::optional<std::uint32_t> _castAtPose;
};

}  // namespace nightlark
