// An animator's clip overrides, edited by the names of its placeholder clips.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

namespace nightlark {

class ClipOverrideList {
public:
    ClipOverrideList() = default;
    explicit ClipOverrideList(const Animator& animator) : _pairs(animator.Overrides()) {}

    /// Null for a name that the list lacks.
    const AnimationClip* Get(std::string_view name) const {
        const auto pair = std::ranges::find(_pairs, name, &ClipOverride::name);
        return pair == _pairs.end() ? nullptr : pair->clip;
    }

    /// Does nothing for a name that the list lacks.
    void Set(std::string_view name, const AnimationClip* clip) {
        const auto pair = std::ranges::find(_pairs, name, &ClipOverride::name);
        if (pair != _pairs.end()) {
            pair->clip = clip;
        }
    }

    void ApplyTo(Animator& animator) const { animator.ApplyOverrides(_pairs); }

private:
    std::vector<ClipOverride> _pairs;
};

}  // namespace nightlark
