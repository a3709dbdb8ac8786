// Classifies the player's position by distance and direction alone; walls and floors are the
// brain's job.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class EnemyStaticData;

enum class EnemyDetectionResult { None, Suspicion, Attack };

/// It measures from its own position and along its own forward axis.
class AttackConeDetector final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Object& player) { _playerTransform = &player; }
    /// A missing record changes nothing.
    void ApplyConfig(const EnemyStaticData* config);

    EnemyDetectionResult DetectTarget() const;
    bool HasTarget() const { return DetectTarget() == EnemyDetectionResult::Attack; }
    bool IsTargetInAttackRadius() const { return _playerTransform && IsInAttackRadius(); }

private:
    void LateUpdate() override;

    bool IsInAttackRadius() const { return glm::length(OffsetToPlayer()) <= _attackRadius; }
    bool IsInSuspicionRadius() const { return glm::length(OffsetToPlayer()) <= _suspicionRadius; }
    bool IsInCone() const;
    Vec3 CalculateDirection() const { return Normalized(OffsetToPlayer()); }
    Vec3 OffsetToPlayer() const { return _playerTransform->Position() - Owner().Position(); }
    void DrawReach() const;

    float _attackRadius = 1.6f;  // metres, in every direction
    float _suspicionRadius = 5;  // metres
    float _angle = 90;           // degrees, from edge to edge
    Ref<Object> _playerTransform;
};

}  // namespace nightlark
