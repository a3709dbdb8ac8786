// The only component that sets a guard's animation parameters.
#pragma once

#include "engine/animation/animator.h"
#include "security/guards/animation_state_reader.h"

namespace nightlark {

class EnemyAnimator final : public Component, public IAnimationStateReader {
public:
    Event<AnimatorState> StateEntered;
    /// With the state that was entered last.
    Event<AnimatorState> StateExited;

    static AnimatorState StateFor(int stateHash);

    void StartMoving() { _animator->SetBool(IsWalk, true); }
    void StopMoving() { _animator->SetBool(IsWalk, false); }
    /// He walks at exactly 2 metres a second, and runs at any other speed.
    void SetSpeed(float speed) { _animator->SetFloat(Speed, speed == 2 ? 0 : 1); }
    void PlayAttack() { _animator->SetTrigger(Aim); }
    void PlayDeath() { _animator->SetTrigger(Death); }
    void StartDeath() { _animator->SetBool(IsDeath, true); }
    void StopDeath() { _animator->SetBool(IsDeath, false); }

    void EnteredState(int stateHash) override;
    void ExitedState(int /*stateHash*/) override { StateExited.Raise(_state); }
    AnimatorState State() const override { return _state; }

private:
    static constexpr int Aim = AnimatorId("Aim");
    static constexpr int IsWalk = AnimatorId("IsWalk");
    static constexpr int Speed = AnimatorId("Speed");
    static constexpr int Death = AnimatorId("Death");
    static constexpr int IsDeath = AnimatorId("IsDeath");

    void OnCreate() override { _animator = &Require<Animator>(); }

    Ref<Animator> _animator;
    AnimatorState _state = AnimatorState::Unknown;
};

}  // namespace nightlark
