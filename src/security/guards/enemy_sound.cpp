/*
 * Subscribes to the animator's events and plays the sound that belongs to the event's name. Names
 * must match exactly, and any other is ignored.
 */
#include "security/guards/enemy_sound.h"

#include "engine/animation/animator.h"

namespace nightlark {

void EnemySound::Describe(Fields& fields) {
    fields.Optional("stepSound", _stepSound);
    fields.Optional("attackSound", _attackSound);
}

void EnemySound::OnCreate() {
    Listen(Require<Animator>().EventReached, [this](const AnimationEvent& event) {
        if (event.name == "StepEvent") {
            StepEvent();
        } else if (event.name == "StartAttack") {
            StartAttack();
        }
    });
}

}  // namespace nightlark
