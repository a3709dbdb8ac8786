#include "engine/animation/registration.h"

#include "engine/animation/internal/animation_module.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterAnimation(Registry& registry) {
    registry.AddModule<AnimationModule>();
    registry.AddAssets<AnimationClip, AnimatorController>();
    registry.AddComponents<Animator>();
}

}  // namespace nightlark
