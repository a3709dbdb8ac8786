/*
 * Blends clips as offsets from a rest pose and writes the result to the objects. `Bind` maps a
 * clip's tracks to shared joints, each `Blend` lays one layer over the value so far, and `Apply`
 * writes the pose and resets the values. Blends therefore stack until the next `Apply`.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace nightlark {

void Rig::Channel::Add(Vec3 sample, float sampleWeight) {
    sum += sample * sampleWeight;
    weight += sampleWeight;
    isAnimated = true;
}

void Rig::Channel::Resolve() {
    // What the weights leave of 1 shows the value beneath: a scale of 2 at weight 0.6 over 1 gives
    // 1.2 + 0.4 = 1.6.
    value = sum + value * std::max(1 - weight, 0.0f);
    sum = {};
    weight = 0;
}

const std::vector<std::size_t>& Rig::Bind(const AnimationClip& clip) {
    if (const auto known = _jointsByTrack.find(&clip); known != _jointsByTrack.end()) {
        return known->second;
    }
    std::vector<std::size_t> joints;
    for (const auto& [path, track] : clip.Tracks()) {
        Object* object = path == "." ? _root.Get() : _root->FindChild(path);
        if (!object) {
            _root->Fail(fmt::format("{} moves \"{}\", which is not there", clip.Path(), path));
        }
        // Keeps the order of the tracks, because `Blend` pairs `joints[i]` with `Tracks()[i]`.
        joints.push_back(JointOf(*object));
    }
    return _jointsByTrack[&clip] = std::move(joints);
}

std::size_t Rig::JointOf(Object& object) {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i].object == &object) {
            return i;
        }
    }
    // Clips that move the same object share this joint and its rest pose, so their samples can
    // blend.
    _joints.push_back({.object = &object,
                       .rest = {object.LocalPosition(), object.LocalRotation()},
                       .restScale = object.LocalScale()});
    return _joints.size() - 1;
}

void Rig::Blend(std::span<const ClipSample> samples) {
    for (const auto& [clip, time, weight] : samples) {
        const std::vector<std::size_t>& joints = Bind(*clip);
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const AnimationTrack& track = clip->Tracks()[i].second;
            // Fetched only after `Bind`, which may grow `_joints` and move its elements.
            Joint& joint = _joints[joints[i]];
            if (!track.position.keys.empty()) {
                joint.position.Add(track.position.At(time), weight);
            }
            if (!track.rotation.keys.empty()) {
                joint.rotation.Add(track.rotation.At(time), weight);
            }
            if (!track.scale.keys.empty()) {
                joint.scale.Add(track.scale.At(time), weight);
            }
        }
    }
    // Resolved after all samples are summed, so their order within a layer does not matter.
    for (Joint& joint : _joints) {
        joint.position.Resolve();
        joint.rotation.Resolve();
        joint.scale.Resolve();
    }
}

void Rig::Apply() {
    for (Joint& joint : _joints) {
        const Vec3 offset = std::exchange(joint.position.value, joint.position.neutral);
        const Vec3 angles = std::exchange(joint.rotation.value, joint.rotation.neutral);
        const Vec3 scale = std::exchange(joint.scale.value, joint.scale.neutral);
        if (!joint.object) {
            continue;
        }
        // `isAnimated` is never cleared. A channel that clips no longer drive goes back to rest,
        // and one that no clip has moved is left alone.
        if (joint.position.isAnimated) {
            joint.object->SetLocalPosition(joint.rest.position + offset);
        }
        if (joint.rotation.isAnimated) {
            joint.object->SetLocalRotation(joint.rest.rotation * FromEuler(angles));
        }
        if (joint.scale.isAnimated) {
            joint.object->SetLocalScale(joint.restScale * scale);
        }
    }
}

}  // namespace nightlark
