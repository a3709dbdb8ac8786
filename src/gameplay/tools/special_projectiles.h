// Projectiles that fly straight until they take effect, meet a solid or grow old.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// Its object needs a trigger collider.
class LinearSpecialProjectile : public Component {
public:
    void Launch(Vec3 direction, float speed, float effectDuration);

    void Describe(Fields& fields) override { fields.Optional("lifeTime", _lifeTime); }

private:
    /// True when what the collider belongs to took the effect.
    virtual bool TryApply(Collider& other, float effectDuration) = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float _lifeTime = 5;  // seconds
    Vec3 _direction;
    float _speed = 0;           // metres a second
    float _effectDuration = 0;  // seconds
    bool _isLaunched = false;
    float _lifeTimer = 0;  // seconds left
};

class SleepDartProjectile final : public LinearSpecialProjectile {
private:
    bool TryApply(Collider& other, float effectDuration) override;
};

class CameraJammerProjectile final : public LinearSpecialProjectile {
private:
    bool TryApply(Collider& other, float effectDuration) override;
};

}  // namespace nightlark
