// The simple clip player: named clips that cross-fade into one another, without a controller.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace nightlark {

/// One playing of a clip.
struct ClipState {
    const AnimationClip* clip = nullptr;
    float fadeDuration = 0;  // seconds
    float time = 0;          // seconds
    bool stopsOthers = false;

    /// Lengths played. It runs on past 1.
    float NormalizedTime() const { return time / clip->Length(); }
};

class ClipPlayer final : public Component {
public:
    enum class QueueMode { AfterOthers, Now };
    enum class PlayMode { FadeOthers, StopOthers };

    Event<const AnimationEvent&> EventReached;

    bool HasClip(const std::string& name) const { return _clips.contains(name); }
    /// A clip that moves an object which is not there is a `ContentError`.
    void AddClip(const AnimationClip& clip, const std::string& name);
    /// Empty for a name that was not added. The state lives until another replaces it, or `Stop`.
    std::weak_ptr<const ClipState> CrossFadeQueued(const std::string& name, float fadeDuration,
                                                   QueueMode queueMode, PlayMode playMode);
    /// Leaves the objects as they are posed.
    void Stop();

    void Describe(Fields& fields) override { fields.Optional("clips", _initialClips); }

private:
    void OnCreate() override;
    void Update() override;
    void BeginNext();
    void Pose();

    std::vector<const AnimationClip*> _initialClips;
    std::map<std::string, const AnimationClip*> _clips;
    std::optional<Rig> _rig;
    std::optional<ClipState> _fading;
    std::shared_ptr<ClipState> _current;
    std::deque<std::shared_ptr<ClipState>> _queue;
};

}  // namespace nightlark
