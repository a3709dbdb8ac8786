/*
 * Sorts the player's position into attack, suspicion or nothing, from radii and an angle that a
 * config record can replace. Every query measures afresh and stores nothing. The debug drawing
 * uses the same values and the same verdict, so it shows what the guard logic gets.
 */
#include "security/guards/attack_cone_detector.h"

#include "core/static_data/enemy_static_data.h"
#include "engine/render/debug_draw.h"

namespace nightlark {

void AttackConeDetector::Describe(Fields& fields) {
    fields.Optional("attackRadius", _attackRadius);
    fields.Optional("suspicionRadius", _suspicionRadius);
    fields.Optional("angle", _angle);
}

void AttackConeDetector::ApplyConfig(const EnemyStaticData* config) {
    if (config) {
        _attackRadius = config->AttackRadius();
        _suspicionRadius = config->SuspicionRadius();
        _angle = config->SuspicionAngle();
    }
}

EnemyDetectionResult AttackConeDetector::DetectTarget() const {
    if (!_playerTransform) {
        return EnemyDetectionResult::None;
    }
    // Tested before the cone, so direction doesn't matter close by: with the default values a
    // player 1 metre behind counts as Attack, one 3 metres behind as None.
    if (IsInAttackRadius()) {
        return EnemyDetectionResult::Attack;
    }
    return IsInSuspicionRadius() && IsInCone() ? EnemyDetectionResult::Suspicion
                                               : EnemyDetectionResult::None;
}

bool AttackConeDetector::IsInCone() const {
    // The angle spans both sides, so 90 degrees allows 45 to the left and 45 to the right.
    return AngleBetween(Owner().Forward(), CalculateDirection()) <= _angle * 0.5f;
}

void AttackConeDetector::LateUpdate() {
    if (IsDebugDrawing()) {
        DrawReach();
    }
}

void AttackConeDetector::DrawReach() const {
    constexpr int ArcSegments = 20;
    constexpr Color Red{1, 0, 0};
    constexpr Color Yellow{1, 1, 0};
    constexpr Color Green{0, 1, 0};

    const Vec3 origin = Owner().Position();
    const auto onArc = [&](int segment) {
        // Spreads the segments evenly about the forward axis: at 90 degrees, segment 0 gives -45,
        // segment 10 gives 0 and segment 20 gives 45.
        const float turn = _angle * (static_cast<float>(segment) / ArcSegments - 0.5f);
        return origin + AngleAxis(turn, WorldUp) * Owner().Forward() * _suspicionRadius;
    };
    DrawDebugSphere(origin, _attackRadius, Red);
    for (const int segment : {0, ArcSegments / 2, ArcSegments}) {
        DrawDebugLine(origin, onArc(segment), Yellow);
    }
    for (int segment = 0; segment < ArcSegments; ++segment) {
        DrawDebugLine(onArc(segment), onArc(segment + 1), Yellow);
    }
    if (_playerTransform) {
        const bool detects = DetectTarget() != EnemyDetectionResult::None;
        DrawDebugLine(origin, _playerTransform->Position(), detects ? Green : Red);
    }
}

}  // namespace nightlark
