// The timing of a guard's blow, driven by the events of his attack clip.
#pragma once

#include "security/guards/attack_cone_detector.h"
#include "security/guards/enemy_animator.h"

namespace nightlark {

class Attack final : public Component {
public:
    Event<> HitPerformed;
    Event<> AttackFinished;

    void Describe(Fields& fields) override;

    bool IsAttacking() const { return _isAttacking; }
    void StartManualAttack();
    void CancelAttack();

private:
    static constexpr float DelayForDisableIsAttacking = 2;  // seconds after the clip's end

    void OnCreate() override;
    bool CanAttack() const { return !_isAttacking && _detector->HasTarget(); }
    void OnHit();
    void OnAttackFinished();
    Routine IsAttackingDesable();

    Ref<EnemyAnimator> _animator;
    Ref<AttackConeDetector> _detector;
    bool _isAttacking = false;
    RoutineHandle _disableRoutine;
};

}  // namespace nightlark
