// Advances the animators once a frame.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/module.h"

namespace nightlark {

class AnimationModule final : public Module {
public:
    std::vector<Ref<Animator>> animators;

    void Animate() override {
        // A copy, because an event may switch animators on or off.
        for (const Ref<Animator>& animator : std::vector(animators)) {
            if (animator && animator->IsReady()) {
                animator->Advance(Time::Delta());
            }
        }
    }
};

}  // namespace nightlark
