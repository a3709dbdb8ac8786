/*
 * Moves a launched projectile in a straight line and destroys it on a hit or when its lifetime
 * runs out. The base class handles flight and removal, and the subclasses decide in TryApply which
 * targets take the effect.
 */
#include "gameplay/tools/special_projectiles.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "gameplay/tools/effects.h"

namespace nightlark {

void LinearSpecialProjectile::Launch(Vec3 direction, float speed, float effectDuration) {
    // Unit length makes _speed the true speed: at 20 metres a second, a lifetime of 5 seconds
    // allows about 100 metres.
    _direction = Normalized(direction);
    _speed = speed;
    _effectDuration = effectDuration;
    _isLaunched = true;
    _lifeTimer = _lifeTime;
}

void LinearSpecialProjectile::Update() {
    if (!_isLaunched) {
        return;
    }
    Owner().SetPosition(Owner().Position() + _direction * _speed * Time::Delta());
    _lifeTimer -= Time::Delta();
    if (_lifeTimer <= 0) {
        Destroy(Owner());
    }
}

void LinearSpecialProjectile::OnTriggerEnter(Collider& other) {
    // TryApply goes first, so a target with a trigger collider still takes the effect. Other
    // triggers are flown through.
    if (TryApply(other, _effectDuration) || !other.IsTrigger()) {
        Destroy(Owner());
    }
}

bool SleepDartProjectile::TryApply(Collider& other, float effectDuration) {
    auto* sleeper = other.FindInParents<ISleepable>();
    if (sleeper) {
        sleeper->Sleep(effectDuration);
    }
    return sleeper != nullptr;
}

bool CameraJammerProjectile::TryApply(Collider& other, float effectDuration) {
    auto* jammable = other.FindInParents<IJammable>();
    if (jammable) {
        jammable->Jam(effectDuration);
    }
    return jammable != nullptr;
}

}  // namespace nightlark
