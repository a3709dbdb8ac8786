/*
 * Maps the hash of an entered animation state to an AnimatorState and raises it to listeners.
 */
#include "security/guards/enemy_animator.h"

namespace nightlark {

AnimatorState EnemyAnimator::StateFor(int stateHash) {
    switch (stateHash) {
        case AnimatorId("Idle"):
            return AnimatorState::Idle;
        case AnimatorId("Aim"):
            return AnimatorState::Aim;
        case AnimatorId("Walk"):
            return AnimatorState::Walk;
        case AnimatorId("Die"):
            return AnimatorState::Died;
        default:
            return AnimatorState::Unknown;
    }
}

void EnemyAnimator::EnteredState(int stateHash) {
    // Stored before the event, so a listener that calls State() already gets the new state.
    _state = StateFor(stateHash);
    StateEntered.Raise(_state);
}

}  // namespace nightlark
