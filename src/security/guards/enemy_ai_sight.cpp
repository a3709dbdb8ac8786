/*
 * Answers whether the guard really perceives the player, by adding floor and line-of-sight tests
 * to the detector's geometry. The queries change nothing, and without a player they report no
 * sight.
 */
#include "engine/physics/physics.h"
#include "security/guards/enemy_ai.h"

namespace nightlark {

EnemyDetectionResult EnemyAI::GetVisibleDetectionResult() const {
    const EnemyDetectionResult result =
        _detector ? _detector->DetectTarget() : EnemyDetectionResult::None;
    // The line test comes last, so it runs only for a player within the detector's reach.
    return result != EnemyDetectionResult::None && CanSeeTarget() ? result
                                                                  : EnemyDetectionResult::None;
}

bool EnemyAI::CanSeeTarget() const {
    return _target && !IsTargetOnAnotherFloor() && !HasObstacleBetweenEnemyAndTarget();
}

bool EnemyAI::CanAttackTarget() const {
    return _detector && _detector->IsTargetInAttackRadius() && CanSeeTarget();
}

Vec3 EnemyAI::GetViewPoint() const {
    return _eyePoint ? _eyePoint->Position() : Owner().Position() + WorldUp * _eyeHeight;
}

bool EnemyAI::IsTargetOnAnotherFloor() const {
    // Counts both up and down: at the default 1.5 metres, a 1 metre table is the same floor and a
    // 2 metre ledge isn't.
    return _target && std::abs(_target->Position().y - Owner().Position().y) > _maxHeightDifference;
}

bool EnemyAI::HasObstacleBetweenEnemyAndTarget() const {
    return _target &&
           Physics::IsLineBlocked(
               GetViewPoint(), _target->Position() + WorldUp * _targetHeightOffset, _obstacleMask);
}

}  // namespace nightlark
