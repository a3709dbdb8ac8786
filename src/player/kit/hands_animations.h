// The older hand player: it plays clips on the simple clip player and sets the arms' IK weights.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/arm_ik.h"
#include "engine/animation/clip_player.h"

namespace nightlark::kit {

class HandsAnimations final : public Component {
public:
    using Finished = std::function<void(const AnimationClip*)>;

    // Each is passed on in the next frame, if it has changed. From 0 to 1.
    float leftHandPosWeight = 0;
    float leftHandRotWeight = 0;
    float leftElbowWeight = 0;
    float rightHandPosWeight = 0;
    float rightHandRotWeight = 0;
    float rightElbowWeight = 0;
    float fingersLayerWeight = 0;

    /// `onFinished` is called once: at the clip's "Action" event, at its end, or when it is
    /// replaced.
    void Play(const AnimationClip* clip, float crossTime, ClipPlayer::QueueMode queueMode,
              ClipPlayer::PlayMode playMode, Finished onFinished);
    void ResetIKWeights();
    void ResetCallBack() { _animationFinished = nullptr; }
    void OnAnimationEvent(const AnimationEvent& event);
    const std::string& Info() const { return _info; }

    void Describe(Fields& fields) override;

private:
    /// An arm's position, rotation and elbow weights.
    using Weights = Vec3;

    void OnCreate() override;
    void Update() override;

    void PushChangedWeights();
    void EaseFingers();
    void CallFinished();

    Ref<ClipPlayer> _anim;
    Ref<ArmIk> _bipedIK;
    Ref<Animator> _armsAnimator;

    Finished _animationFinished;
    const AnimationClip* _currentClip = nullptr;
    std::weak_ptr<const ClipState> _currentState;
    bool _animationPlaying = false;
    std::string _info;
    Weights _prevLeftWeights;
    Weights _prevRightWeights;
    float _prevFingersLayerWeight = 0;
    float _actualFingerLayerWeight = 0;
};

}  // namespace nightlark::kit
