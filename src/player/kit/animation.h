// Records that describe a clip, the clips that lead into it, and its variants by skeleton.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace nightlark::kit {

struct Animation final : Asset {
    /// A chain of clips. From any of them, those after it lead into the animation.
    struct TransitionSettings {
        std::vector<const AnimationClip*> clips;

        void Describe(Fields& fields) { fields.Optional("clips", clips); }
    };

    std::string animationName;
    const AnimationClip* clip = nullptr;
    float speed = 1;
    bool loop = false;
    std::vector<TransitionSettings> transitions;

    void Describe(Fields& fields) override;
};

enum class SkeletonType { Default };

class AnimationsContainer final : public Asset {
public:
    /// Falls back on the default skeleton's, and then on null.
    const Animation* GetAnimation(SkeletonType skeletonType) const;
    /// Seconds; `def` when that very skeleton has no clip.
    float GetDuration(SkeletonType skeletonType, float def) const;

    void Describe(Fields& fields) override { fields.Optional("animations", _animations); }

private:
    struct Settings {
        SkeletonType skeletonType = SkeletonType::Default;
        const Animation* animation = nullptr;

        void Describe(Fields& fields);
    };

    const Animation* Find(SkeletonType skeletonType) const;

    std::vector<Settings> _animations;
};

}  // namespace nightlark::kit
