/*
 * Spawns a projectile a little ahead of the camera, turned along the aim, and sets it moving.
 */
#include "gameplay/tools/special_projectile_launcher.h"

#include "engine/scene/world.h"
#include "gameplay/interaction/interaction_raycaster.h"
#include "gameplay/tools/special_projectiles.h"

namespace nightlark {

void SpecialProjectileLauncher::Describe(Fields& fields) {
    fields.Optional("camera", _camera);
    fields.Optional("spawnOffset", _spawnOffset);
}

void SpecialProjectileLauncher::Launch(const Template* projectileTemplate, float speed,
                                       float effectDuration) const {
    if (!projectileTemplate || !_camera) {
        return;
    }
    const Ray aim = AimOf(*_camera);
    const Pose start{aim.At(_spawnOffset), LookRotation(aim.direction)};
    const Object& shot = Instantiate(*projectileTemplate, nullptr, start);
    // Looking for the base class serves darts and jammer shots alike. Until its Launch is called a
    // projectile does not move, as its Update returns early.
    if (auto* projectile = shot.Find<LinearSpecialProjectile>()) {
        projectile->Launch(aim.direction, speed, effectDuration);
    }
}

}  // namespace nightlark
