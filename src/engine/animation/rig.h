// Poses a tree of objects from a blend of clips.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/ref.h"

namespace nightlark {

struct ClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0;  // seconds
    float weight = 1;
};

/// An object's rest pose is the one it has when a clip that moves it is first bound.
class Rig {
public:
    explicit Rig(Object& root) : _root(&root) {}

    /// Finds the objects of a clip's tracks. One that is missing is a fault in the content.
    const std::vector<std::size_t>& Bind(const AnimationClip& clip);

    /// Lays clips over what has been blended so far. Their weights add up to 1 at most; the rest,
    /// and whatever they have no curve for, shows what lies beneath.
    void Blend(std::span<const ClipSample> samples);
    /// Poses the objects and starts the next blend from the rest pose.
    void Apply();

private:
    /// A position, Euler angles or a scale, relative to the rest pose.
    struct Channel {
        Vec3 neutral;
        Vec3 value = neutral;
        Vec3 sum;
        float weight = 0;
        bool isAnimated = false;

        void Add(Vec3 sample, float sampleWeight);
        void Resolve();
    };

    struct Joint {
        Ref<Object> object;
        Pose rest;
        Vec3 restScale;
        Channel position;
        Channel rotation;
        Channel scale{.neutral = Vec3(1)};
    };

    std::size_t JointOf(Object& object);

    Ref<Object> _root;
    std::vector<Joint> _joints;
    std::unordered_map<const AnimationClip*, std::vector<std::size_t>> _jointsByTrack;
};

}  // namespace nightlark
