/*
 * Plays a footstep on request from content or from an animation clip; both routes end in PlayStep.
 */
#include "ui/sound/player_step_sound.h"

#include "engine/animation/animator.h"
#include "engine/scene/operations.h"

namespace nightlark {

void PlayerStepSound::Offer(Operations& operations) {
    operations.Add("PlayStep", [this] { PlayStep(); });
}

void PlayerStepSound::OnCreate() {
    if (auto* animator = Find<Animator>()) {
        Listen(animator->EventReached, [this](const AnimationEvent& event) {
            // Other clip events arrive here too, so the name must match exactly, case included.
            if (event.name == "PlayStep") {
                PlayStep();
            }
        });
    }
}

}  // namespace nightlark
