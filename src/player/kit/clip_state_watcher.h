// Reports the entry, each loop's end, the exit and the position of one animator state.
#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace nightlark::kit {

class ClipStateWatcher final : public StateBehaviour {
public:
    Event<ClipStateWatcher&> onEnter;
    Event<ClipStateWatcher&> onExit;
    Event<ClipStateWatcher&> onEnd;

    /// The key by which others find it, such as "State0".
    const std::string& State() const { return _state; }
    const AnimationClip* Clip() const { return _clip; }
    bool Running() const { return _running; }
    float PrevNormalizedPosition() const { return _prevNormalizedPosition; }
    float NormalizedPosition() const { return _normalizedPosition; }
    const AnimatorStateInfo& StateInfo() const { return _stateInfo; }
    int LayerIndex() const { return _layerIndex; }

    void Describe(Fields& fields) override;

private:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    std::string _state;
    const AnimationClip* _clip = nullptr;
    bool _running = false;
    float _prevNormalizedPosition = 0;
    float _normalizedPosition = 0;
    float _nextNormalizedPosition = 0;  // where the current loop ends
    AnimatorStateInfo _stateInfo;
    int _layerIndex = -1;
};

}  // namespace nightlark::kit
