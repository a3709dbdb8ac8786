// The older noise trap. It sends the guards nearby, but raises no alarm and reports nothing.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// It knows the player and the guards only by colliders on their own objects.
class Trap final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void LateUpdate() override;
    void ActivateTrap(Vec3 position);
    void ReactToNearbyEnemies(Vec3 position) const;
    void ResetCooldown() { _canTrigger = true; }

    float _reactionRadius = 6;  // metres
    float _cooldown = 3;        // seconds
    bool _isDisposable = false;
    LayerMask _enemyLayer;
    bool _canTrigger = true;
};

}  // namespace nightlark
