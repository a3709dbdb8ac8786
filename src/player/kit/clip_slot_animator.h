// Plays clips through three animator states in turn, so that each cross-fades from the one before.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "player/hands/clip_override_list.h"
#include "player/kit/animation.h"
#include "player/kit/clip_state_watcher.h"

namespace nightlark::kit {

/// Slot n is the state "State<n>", which plays "Clip<n>_0" by the floats "Blend<n>" and "Speed<n>".
/// The integer "State" selects it. A missing clip plays nothing.
class ClipSlotAnimator final : public Component {
public:
    struct QueuedClip {
        const AnimationClip* clip = nullptr;
        float speed = 1;
    };
    using Queue = std::deque<QueuedClip>;

    /// Empties the queue.
    void Play(const AnimationClip* clip, bool instant, float speed);
    /// Through the transition clips that lead there from the current one.
    void Play(const Animation* animation);
    /// Each starts when the one before it is nearly over.
    void Play(const std::vector<const Animation*>& animations);
    void PlayInstant(const Animation* animation);
    void PlayNextClip();
    void PlayNextAnim();
    void PlayClip(const AnimationClip* clip, bool instant, float speed, float time);
    void SetSpeed(float speed);
    Queue DefineTransitions(const Animation* animation) const;

    bool IsInTransition() const { return _anim->IsInTransition(); }
    const AnimationClip* CurrentClip() const { return _currentClip; }
    /// The slot whose state was entered last, and its watcher.
    int CurrentStateInd() const { return _enteredSlot; }
    ClipStateWatcher* CurrentState() const { return _states[_enteredSlot].Get(); }
    float AnimationNormalizedTime() const { return _states[_enteredSlot]->NormalizedPosition(); }
    const std::string& Info() const { return _info; }

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnEnable() override;
    void Update() override;

    Ref<Animator> _anim;
    const AnimationClip* _defaultClip = nullptr;
    std::vector<const AnimationClip*> _clips;
    std::vector<const Animation*> _animations;
    bool _log = false;

    std::array<Ref<ClipStateWatcher>, 3> _states;
    int _enteredSlot = 0;
    int _currentStateInd = 0;  // the slot played last, whose state may not have been entered yet
    ClipOverrideList _clipOverrides;
    std::size_t _clipInd = 0;
    std::size_t _animInd = 0;
    const AnimationClip* _currentClip = nullptr;
    Queue _queue;
    float _exitTime = 0;  // normalised
    std::string _prevClip;
    std::string _info;
};

}  // namespace nightlark::kit
