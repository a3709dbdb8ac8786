// Swaps and weighs the pair of clips that one animator state blends.
#pragma once

#include <string>

#include "player/hands/clip_override_list.h"

namespace nightlark::kit {

// Keeps no blend state itself: the two floats live in the animator under the given names, so the
// getters also see what other code has written there. Clips go through the shared override list.
class Blender {
public:
    /// The list outlives the blender.
    Blender(Animator& anim, ClipOverrideList& clipOverrides, std::string blendName,
            std::string speedName, std::string clipsName)
        : _anim(&anim),
          _clipOverrides(clipOverrides),
          _blendName(std::move(blendName)),
          _speedName(std::move(speedName)),
          _clipsName(std::move(clipsName)) {}

    float Blend() const { return _anim->GetFloat(_blendName); }
    void SetBlend(float blend) const { _anim->SetFloat(_blendName, blend); }
    float Speed() const { return _anim->GetFloat(_speedName); }
    void SetSpeed(float speed) const { _anim->SetFloat(_speedName, speed); }

    // Both clips are put in the list before the one ApplyTo, so the animator gets the pair
    // together. With clipsName "Clip1" the keys are "Clip1_0" and "Clip1_1".
    void SetBlendClips(const AnimationClip* clip1, const AnimationClip* clip2) const {
        _clipOverrides.Set(_clipsName + "_0", clip1);
        _clipOverrides.Set(_clipsName + "_1", clip2);
        _clipOverrides.ApplyTo(*_anim);
    }

private:
    Ref<Animator> _anim;
    ClipOverrideList& _clipOverrides;
    std::string _blendName;
    std::string _speedName;
    std::string _clipsName;
};

}  // namespace nightlark::kit
