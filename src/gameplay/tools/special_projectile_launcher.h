// Fires a tool's projectile along the player's aim.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace nightlark {

class SpecialProjectileLauncher final : public Component {
public:
    void Launch(const Template* projectileTemplate, float speed, float effectDuration) const;

    void Describe(Fields& fields) override;

private:
    Ref<Camera> _camera;
    float _spawnOffset = 0.4f;  // metres
};

}  // namespace nightlark
