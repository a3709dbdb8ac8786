// Plays a controller's states on its object and the objects below it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace nightlark {

/// A parameter or a state, by its name or by the `AnimatorId` of that name.
struct AnimatorKey {
    constexpr AnimatorKey(int nameId) : id(nameId) {}
    constexpr AnimatorKey(const char* name) : id(AnimatorId(name)) {}
    AnimatorKey(const std::string& name) : id(AnimatorId(name)) {}

    int id;
};

struct ClipOverride {
    std::string name;                     // of one of the controller's clips or placeholders
    const AnimationClip* clip = nullptr;  // what plays in its place; null for no override
};

/// It runs on game time, after the updates. Naming a parameter, layer or state that the controller
/// lacks is a fault in the content.
class Animator final : public Component {
public:
    /// The events of each layer's current state, while that layer has any weight.
    Event<const AnimationEvent&> EventReached;

    void Describe(Fields& fields) override;

    float GetFloat(AnimatorKey parameter) const { return _values[IndexOf(parameter)]; }
    void SetFloat(AnimatorKey parameter, float value) { _values[IndexOf(parameter)] = value; }
    void SetInteger(AnimatorKey parameter, int value) {
        SetFloat(parameter, static_cast<float>(value));
    }
    void SetBool(AnimatorKey parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorKey parameter) { SetFloat(parameter, 1); }

    float LayerWeight(int layer) const { return _layers[CheckedLayer(layer)].weight; }
    void SetLayerWeight(int layer, float weight);

    /// Jumps to a state without a transition, also to the one that is playing.
    void Play(AnimatorKey state, int layer = 0, float normalizedTime = 0);
    /// During a transition, the state that is fading in.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    const AnimatorController& Controller() const { return *_controller; }

    /// One entry for each clip and placeholder of the controller.
    const std::vector<ClipOverride>& Overrides() const { return _overrides; }
    /// Names that the controller lacks are skipped.
    void ApplyOverrides(const std::vector<ClipOverride>& overrides);

    /// Poses the objects at once as the clip has them at so many seconds.
    void Sample(const AnimationClip& clip, float time);

private:
    friend class AnimationModule;

    struct Playback {
        std::size_t state = 0;
        float time = 0;  // normalised
        float weight = 1;
        float fadeDuration = 0;  // seconds
        bool hasEntered = false;
    };

    struct LayerPlayback {
        float weight = 1;
        Playback current;
        std::vector<Playback> fading;  // their weights and the current one's add up to 1
        int switches = 0;              // tells when a callback has changed the state
    };

    /// The one or two clips that a state plays at this moment.
    struct Mix {
        const AnimationClip* first = nullptr;
        const AnimationClip* second = nullptr;
        float secondWeight = 0;

        float Length() const;
    };

    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float step);
    void TakeTransition(int layer);
    bool IsDue(const AnimatorController::Transition& transition, const Playback& current) const;
    void SwitchState(int layer, Playback next);
    void AdvanceLayer(int layer, float step);
    void RaiseEvents(int layer, float from, bool includesFrom);
    void BlendLayer(int layer);
    void Tell(Hook hook, const AnimatorStateInfo& state);

    Mix MixOf(int layer, const Playback& playback) const;
    const AnimationClip* ClipIn(const AnimatorController::Slot& slot) const;
    std::size_t IndexOf(AnimatorKey parameter) const;
    std::size_t CheckedLayer(int layer) const;

    AnimatorController* _controller = nullptr;
    std::vector<float> _values;
    std::vector<LayerPlayback> _layers;
    std::vector<ClipOverride> _overrides;
    std::vector<Ref<StateBehaviour>> _behaviours;
    std::optional<Rig> _rig;
    std::vector<ClipSample> _samples;  // scratch, kept to spare a frame's allocations
};

}  // namespace nightlark
