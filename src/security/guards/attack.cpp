/*
 * StartManualAttack plays the clip, whose named events then drive the hit and the finish. Another
 * blow is refused until the delay after the clip has passed or CancelAttack is called; both ways
 * raise AttackFinished.
 */
#include "security/guards/attack.h"

namespace nightlark {

void Attack::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("detector", _detector);
}

void Attack::OnCreate() {
    Listen(_animator->Require<Animator>().EventReached, [this](const AnimationEvent& event) {
        if (event.name == "OnHit") {
            OnHit();
        } else if (event.name == "OnAttackFinished") {
            OnAttackFinished();
        }
    });
}

void Attack::StartManualAttack() {
    if (CanAttack()) {
        _isAttacking = true;
        _animator->PlayAttack();
    }
}

void Attack::CancelAttack() {
    _disableRoutine.Stop();
    _isAttacking = false;
    AttackFinished.Raise();
}

void Attack::OnHit() {
    // The reach is tested again at the moment of impact, so a player who has stepped away since
    // the start isn't hit.
    if (_detector->HasTarget()) {
        HitPerformed.Raise();
    }
}

void Attack::OnAttackFinished() {
    _disableRoutine.Stop();
    _disableRoutine = StartRoutine(IsAttackingDesable());
}

Routine Attack::IsAttackingDesable() {
    co_await Seconds{DelayForDisableIsAttacking};
    _isAttacking = false;
    AttackFinished.Raise();
}

}  // namespace nightlark
