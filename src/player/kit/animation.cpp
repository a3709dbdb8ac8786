/*
 * Describes animations to the field reader and looks them up by skeleton type; if a type is listed
 * twice, the first entry wins.
 */
#include "player/kit/animation.h"

#include <algorithm>

namespace nightlark::kit {

void Animation::Describe(Fields& fields) {
    fields.Optional("animationName", animationName);
    fields.Optional("clip", clip);
    fields.Optional("speed", speed);
    fields.Optional("loop", loop);
    fields.Optional("transitions", transitions);
}

void AnimationsContainer::Settings::Describe(Fields& fields) {
    fields.Optional("skeletonType", skeletonType);
    fields.Required("animation", animation);
}

// Returns null if the list has neither the type nor a `Default` entry.
const Animation* AnimationsContainer::GetAnimation(SkeletonType skeletonType) const {
    const Animation* animation = Find(skeletonType);
    return animation ? animation : Find(SkeletonType::Default);
}

// Unlike `GetAnimation`, this does not fall back to the `Default` entry: a type that is not listed
// gets `def`. A 2-second clip at speed 4 gives 0.5, and the speed must not be 0.
float AnimationsContainer::GetDuration(SkeletonType skeletonType, float def) const {
    const Animation* animation = Find(skeletonType);
    return animation && animation->clip ? animation->clip->Length() / animation->speed : def;
}

const Animation* AnimationsContainer::Find(SkeletonType skeletonType) const {
    const auto entry = std::ranges::find(_animations, skeletonType, &Settings::skeletonType);
    return entry == _animations.end() ? nullptr : entry->animation;
}

}  // namespace nightlark::kit
