/*
 * Registers the animation module, its two asset types and its three component types with the
 * registry, all in one call.
 */
#include "engine/animation/registration.h"

#include "engine/animation/arm_ik.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/internal/animation_module.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterAnimation(Registry& registry) {
    registry.AddModule<AnimationModule>();
    registry.AddAssets<AnimationClip, AnimatorController>();
    registry.AddComponents<ArmIk, ClipPlayer, Animator>();
}

}  // namespace nightlark
